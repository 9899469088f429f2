// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/ControlColors.h"

#include <QPalette>
#include <QWidget>

namespace platform {

// Recolours a control by changing one role in a copy of its palette, so that its other colours
// stay.
void SetBackColor(QWidget* control, const QColor& color) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Window, color);
  control->setPalette(palette);
  // Without this a child widget does not paint its Window colour.
  control->setAutoFillBackground(true);
}

void SetForeColor(QWidget* control, const QColor& color) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, color);
  control->setPalette(palette);
}

}  // namespace platform
