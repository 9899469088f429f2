// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QWidget>

#include "WindowSystemState.h"
#include "XServer.h"
#include "platform/desktop/WindowServices.h"

bool InTopmostBand(QWidget* window) {
  if (xserver::Present()) return xserver::StaysAbove(window);
  // Without a window manager to hold a state, this reports the flag asked for in Qt.
  return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

int DrawnOpacity(QWidget* window) {
  // Opacity already answers 255 for a missing property, so only the offscreen path needs a
  // fallback.
  if (xserver::Present()) return xserver::Opacity(window);
  return platform::GetLayeredWindowAttributes(window).value_or(255);
}
