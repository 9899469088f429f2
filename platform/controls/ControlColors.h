// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

class QWidget;

namespace platform {

// Fills a control's background with a colour.
void SetBackColor(QWidget* control, const QColor& color);
// Colours a control's text.
void SetForeColor(QWidget* control, const QColor& color);

}  // namespace platform
