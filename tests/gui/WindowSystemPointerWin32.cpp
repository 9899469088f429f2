// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "WindowSystemKeys.h"
#include "WindowSystemPointer.h"
#include "tests/windows/KeyboardInputs.h"

namespace {

int buttonsDown = 0;

INPUT MouseInput(DWORD flags, LONG dx = 0, LONG dy = 0, DWORD data = 0) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = dx;
  input.mi.dy = dy;
  input.mi.mouseData = data;
  input.mi.dwFlags = flags;
  return input;
}

DWORD ButtonFlag(Qt::MouseButton button, bool up) {
  switch (button) {
    case Qt::LeftButton: return up ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_LEFTDOWN;
    case Qt::RightButton: return up ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_RIGHTDOWN;
    case Qt::MiddleButton: return up ? MOUSEEVENTF_MIDDLEUP : MOUSEEVENTF_MIDDLEDOWN;
    default: qFatal("no Windows button for Qt button %x", int(button));
  }
}

// The mouse's messages wait in this thread's queue, and those they make are posted after them, until Qt has
// taken them all.
void Send(std::vector<INPUT> inputs) {
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  QElapsedTimer waited;
  waited.start();
  while (HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE)) && waited.elapsed() < 2000)
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// A point of a widget on the screen, where Windows shows its window, in the screen's own pixels.
POINT OnScreen(const QWidget* widget, QPoint at) {
  const QWidget* window = widget->window();
  const QPointF native = QPointF(widget->mapTo(window, at)) * window->devicePixelRatioF();
  POINT point{LONG(std::lround(native.x())), LONG(std::lround(native.y()))};
  ClientToScreen(HWND(window->winId()), &point);
  return point;
}

// An absolute move's coordinates run from 0 to 65535 across the virtual screen, and Windows takes the pixel
// they fall in: the smallest that falls in the pixel wanted.
LONG Normalized(LONG pixel, int first, int extent) {
  return LONG((LONGLONG(pixel - first) * 65536 + extent - 1) / extent);
}

void MoveTo(POINT point) {
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  Send({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK,
                   Normalized(point.x, left, GetSystemMetrics(SM_CXVIRTUALSCREEN)),
                   Normalized(point.y, top, GetSystemMetrics(SM_CYVIRTUALSCREEN)))});
  POINT now{};
  GetCursorPos(&now);
  if (now.x != point.x || now.y != point.y)
    qWarning("the pointer went to %ld,%ld, not %ld,%ld", now.x, now.y, point.x, point.y);
}

}  // namespace

bool MovePointerOnto(QWidget* widget, QPoint at) {
  const POINT point = OnScreen(widget, at);
  if (!buttonsDown && WindowFromPoint(point) != HWND(widget->window()->winId())) return false;
  MoveTo(point);
  return true;
}

// Windows tells a window the pointer left it once it notices (Wine by a timer, a few hundred milliseconds on),
// which a user's next action comes after: until then Qt's menu bar starts its keys from the entry it thinks the
// pointer is over. Only the window the pointer left hears of it.
void MovePointerAway() {
  POINT was{};
  GetCursorPos(&was);
  const QPointer<QWidget> left = QWidget::find(WId(GetAncestor(WindowFromPoint(was), GA_ROOT)));
  MoveTo({GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN)});
  (void)QTest::qWaitFor(
      [&left] {
        if (!left) return true;
        const QList<QWidget*> widgets = left->findChildren<QWidget*>() << left.data();
        return std::none_of(widgets.begin(), widgets.end(),
                            [](const QWidget* widget) { return widget->testAttribute(Qt::WA_UnderMouse); });
      },
      2000);
}

void PressButton(Qt::MouseButton button) {
  ++buttonsDown;
  Send({MouseInput(ButtonFlag(button, false))});
}

void ReleaseButton(Qt::MouseButton button) {
  buttonsDown = std::max(0, buttonsDown - 1);
  Send({MouseInput(ButtonFlag(button, true))});
}

bool ClickOn(QWidget* widget, QPoint at, Qt::MouseButton button) {
  if (!MovePointerOnto(widget, at)) return false;
  PaceClicks(widget->mapToGlobal(at), button);
  Send({MouseInput(ButtonFlag(button, false)), MouseInput(ButtonFlag(button, true))});
  return true;
}

// Two clicks in one go, well within the system's double-click time.
bool DoubleClickOn(QWidget* widget, QPoint at) {
  if (!MovePointerOnto(widget, at)) return false;
  const DWORD down = ButtonFlag(Qt::LeftButton, false), up = ButtonFlag(Qt::LeftButton, true);
  PaceClicks(widget->mapToGlobal(at), Qt::LeftButton, true);
  Send({MouseInput(down), MouseInput(up), MouseInput(down), MouseInput(up)});
  return true;
}

// Windows lets a program that has the foreground give it to another of its windows, as a click would.
bool ClickOnCaption(QWidget* window) {
  window->activateWindow();
  return true;
}

bool TurnWheelOver(QWidget* widget, bool up, Qt::KeyboardModifiers held) {
  if (!MovePointerOnto(widget, widget->rect().center())) return false;
  std::vector<WORD> keys;
  if (held & Qt::ShiftModifier) keys.push_back(VK_SHIFT);
  if (held & Qt::ControlModifier) keys.push_back(VK_CONTROL);
  if (held & Qt::AltModifier) keys.push_back(VK_MENU);
  std::vector<INPUT> inputs;
  for (WORD key : keys) inputs.push_back(KeyInput(key, false, false));
  inputs.push_back(MouseInput(MOUSEEVENTF_WHEEL, 0, 0, DWORD(up ? WHEEL_DELTA : -WHEEL_DELTA)));
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) inputs.push_back(KeyInput(*key, true, false));
  Send(inputs);
  return true;
}
