// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>

class QWidget;

namespace platform {

// Layout is designed in twips: 1440 to the inch, 15 to the pixel at 96 dots per inch.
int TwipsToPixels(int twips);
QRect TwipsRect(int left, int top, int width, int height);

// Puts a control at its designed place on its window's client area.
void Place(QWidget* control, int left, int top, int width, int height);

}  // namespace platform
