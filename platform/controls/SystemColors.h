// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

namespace platform {

// Colours of the desktop by their classic index.
enum SystemColorIndex { COLOR_WINDOW = 5, COLOR_WINDOWTEXT = 8, COLOR_BTNTEXT = 18 };
QColor SystemColor(SystemColorIndex index);

}  // namespace platform
