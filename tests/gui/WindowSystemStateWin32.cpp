// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QWidget>

#include "WindowSystemState.h"
#include "platform/desktop/WindowServices.h"

using namespace platform;

// The platform's Win32 calls read Win32 itself where the windows are Windows' own.
bool InTopmostBand(QWidget* window) { return GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST; }

int DrawnOpacity(QWidget* window) {
  if (!(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED)) return 255;
  return GetLayeredWindowAttributes(window).value_or(255);
}
