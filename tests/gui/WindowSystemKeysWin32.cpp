// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "WindowSystemKeys.h"
#include "tests/windows/KeyboardInputs.h"

bool PressAltF4(QWidget* window) {
  if (GetForegroundWindow() != HWND(window->winId())) return false;
  const QPointer<QWidget> guard(window);
  std::vector<INPUT> inputs = Pressed(VK_F4, {VK_MENU});
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  (void)QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, 2000);
  return true;
}
