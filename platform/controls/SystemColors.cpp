// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/SystemColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace platform {

// Reads the application's palette afresh on each call, so a caller sees a palette change only by
// asking again. A value outside the enum's three falls through to the text colour.
QColor SystemColor(SystemColorIndex index) {
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case COLOR_WINDOW: return palette.color(QPalette::Base);
    case COLOR_WINDOWTEXT: return palette.color(QPalette::Text);
    case COLOR_BTNTEXT: return palette.color(QPalette::ButtonText);
  }
  return palette.color(QPalette::Text);
}

}  // namespace platform
