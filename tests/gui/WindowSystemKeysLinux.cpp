// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "WindowSystemKeys.h"

// The window manager's close request reaches Qt as a close event to the window, not to the widget.
bool PressAltF4(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
  return true;
}
