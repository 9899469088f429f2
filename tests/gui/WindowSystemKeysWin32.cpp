// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "WindowSystemKeys.h"
#include "tests/windows/KeyboardInputs.h"

namespace {

// Qt may call a window active a moment before the system makes it the foreground window, as a user sees it
// come forward before pressing a key.
bool PressIfForeground(QWidget* window, WORD key, std::initializer_list<WORD> modifiers) {
  if (!QTest::qWaitFor([window] { return IsForeground(window); }, 2000)) return false;
  std::vector<INPUT> inputs = Pressed(key, modifiers);
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  return true;
}

}  // namespace

bool PressAltF4(QWidget* window) {
  const QPointer<QWidget> guard(window);
  if (!PressIfForeground(window, VK_F4, {VK_MENU})) return false;
  (void)QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, 2000);
  return true;
}

bool IsForeground(const QWidget* window) { return GetForegroundWindow() == HWND(window->winId()); }

bool PressMenuKey(QWidget* window) { return PressIfForeground(window, VK_APPS, {}); }

bool PressShiftF10(QWidget* window) { return PressIfForeground(window, VK_F10, {VK_SHIFT}); }
