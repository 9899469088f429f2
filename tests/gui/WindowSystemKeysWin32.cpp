// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "WindowSystemKeys.h"
#include "tests/windows/KeyboardInputs.h"

namespace {

// SendInput delivers to whatever window has the system's foreground, so this waits up to two
// seconds for the right one and sends nothing if it does not come. The inputs go in one call,
// which keeps other input from falling between them.
bool SendIfForeground(const QWidget* window, std::vector<INPUT> inputs) {
  if (!AwaitForeground(window)) return false;
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  return true;
}

// Returns with the key still queued: unlike PressKey and TypeKeys, no events are processed after
// sending.
bool PressIfForeground(QWidget* window, WORD key, std::initializer_list<WORD> modifiers) {
  return SendIfForeground(window, Pressed(key, modifiers));
}

// The keys wait in this thread's queue, and the characters they make are posted after them, until Qt has
// taken them all.
void TakeKeys() {
  // The high word of GetQueueStatus tells what is in the queue now, the low word only what came
  // since the last call. The time limit ends the loop if messages keep being posted.
  QElapsedTimer waited;
  waited.start();
  while (HIWORD(GetQueueStatus(QS_KEY | QS_POSTMESSAGE)) && waited.elapsed() < 2000) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

WORD VirtualKey(Qt::Key key, bool keypad) {
  // Must come before the next test, which would take the same Qt key for the top row: Key_5 gives
  // VK_NUMPAD0 + 5 with the keypad, and plain 0x35 without.
  if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9) return WORD(VK_NUMPAD0 + (key - Qt::Key_0));
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return WORD(key);
  switch (key) {
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Return: return VK_RETURN;
    // Both are one physical key, so Key_Backtab goes backwards only if the caller passes
    // ShiftModifier too.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_F4: return VK_F4;
    case Qt::Key_Alt: return VK_MENU;
    default: qFatal("no virtual key for Qt key %x", key);
  }
}

}  // namespace

bool PressAltF4(QWidget* window) {
  // Closing may delete the window, which sets the guard to null; a bare pointer would dangle in
  // the wait below.
  const QPointer<QWidget> guard(window);
  if (!PressIfForeground(window, VK_F4, {VK_MENU})) return false;
  (void)QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, 2000);
  // True means the keys were sent, even if the window is still open after the wait.
  return true;
}

bool IsForeground(const QWidget* window) { return GetForegroundWindow() == HWND(window->winId()); }

bool AwaitForeground(const QWidget* window) {
  return QTest::qWaitFor([window] { return IsForeground(window); }, 2000);
}

bool PressMenuKey(QWidget* window) { return PressIfForeground(window, VK_APPS, {}); }

bool PressShiftF10(QWidget* window) { return PressIfForeground(window, VK_F10, {VK_SHIFT}); }

bool PressKey(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  std::vector<WORD> held;
  if (modifiers & Qt::ShiftModifier) held.push_back(VK_SHIFT);
  if (modifiers & Qt::ControlModifier) held.push_back(VK_CONTROL);
  if (modifiers & Qt::AltModifier) held.push_back(VK_MENU);
  const bool keypad = modifiers & Qt::KeypadModifier;
  if (!SendIfForeground(KeyboardWindow(focus), Pressed(VirtualKey(key, keypad), held, keypad))) return false;
  TakeKeys();
  return true;
}

bool TypeKeys(QWidget* focus, const QString& text) {
  if (!SendIfForeground(KeyboardWindow(focus), Typed(text.toStdWString()))) return false;
  TakeKeys();
  return true;
}

QWidget* ActiveWindow() { return QApplication::activeWindow(); }

bool ShownActiveWithoutTheFocus(const QWidget*) { return false; }

QString WhatIsActive() {
  const auto name = [](const QWidget* window) {
    return window ? QString::fromLatin1(window->metaObject()->className()) : QString("none");
  };
  QWidget* foreground = nullptr;
  // internalWinId is tested first because IsForeground calls winId, which would create a native
  // window for a widget that has none.
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->internalWinId() && IsForeground(window)) foreground = window;
  return QString("the foreground %1, Qt's %2").arg(name(foreground), name(QApplication::activeWindow()));
}
