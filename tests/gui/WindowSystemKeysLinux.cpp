// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "WindowSystemKeys.h"
#include "XServer.h"

// On an X display every key goes through the X server, to the window with the keyboard's focus, past the
// window manager, which takes Alt+F4 for itself. Offscreen each reaches Qt as the window system would hand
// it on: through the window, the window manager's close request, the Menu key that Qt's X11 layer follows
// with a context-menu request at the pointer, and Shift+F10, a key like any other; other keys to the widget.

namespace {

bool PressOnX(const QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (!AwaitForeground(window)) return false;
  xserver::PressKey(key, modifiers);
  return true;
}

}  // namespace

bool PressAltF4(QWidget* window) {
  if (xserver::Present()) {
    const QPointer<QWidget> guard(window);
    if (!PressOnX(window, Qt::Key_F4, Qt::AltModifier)) return false;
    (void)QTest::qWaitFor([&guard] { return !guard || !guard->isVisible(); }, 2000);
    return true;
  }
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
  return true;
}

bool PressMenuKey(QWidget* window) {
  if (xserver::Present()) return PressOnX(window, Qt::Key_Menu);
  QWindow* handle = window->windowHandle();
  QTest::keyPress(handle, Qt::Key_Menu);
  const QPoint pointer = QCursor::pos();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, handle->mapFromGlobal(pointer), pointer);
  QCoreApplication::sendEvent(handle, &request);
  QTest::keyRelease(handle, Qt::Key_Menu);
  return true;
}

bool PressShiftF10(QWidget* window) {
  if (xserver::Present()) return PressOnX(window, Qt::Key_F10, Qt::ShiftModifier);
  QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
  return true;
}

bool PressKey(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  if (xserver::Present()) return PressOnX(KeyboardWindow(focus), key, modifiers);
  QTest::keyClick(focus, key, modifiers);
  return true;
}

bool TypeKeys(QWidget* focus, const QString& text) {
  if (xserver::Present()) {
    const QWidget* window = KeyboardWindow(focus);
    if (!AwaitForeground(window)) return false;
    xserver::Type(text);
    return true;
  }
  QTest::keyClicks(focus, text);
  return true;
}

bool IsForeground(const QWidget* window) {
  return xserver::Present() ? xserver::HasFocus(window) : QApplication::activeWindow() == window;
}

bool AwaitForeground(const QWidget* window) {
  return QTest::qWaitFor([window] { return IsForeground(window); }, 2000);
}

QWidget* ActiveWindow() {
  QWidget* active = QApplication::activeWindow();
  if (!xserver::Present()) return active;
  // Once Qt has taken the server's word too.
  return active && xserver::HasFocus(active) ? active : nullptr;
}

bool ShownActiveWithoutTheFocus(const QWidget* window) {
  return xserver::Present() && xserver::ShownActive(window) && !xserver::HasFocus(window);
}

QString WhatIsActive() {
  const auto name = [](const QWidget* window) {
    return window ? QString::fromLatin1(window->metaObject()->className()) : QString("none");
  };
  const QString qt = "Qt's " + name(QApplication::activeWindow());
  if (!xserver::Present()) return qt;
  const QWidgetList windows = QApplication::topLevelWidgets();
  const auto holding = [&windows, &name](auto holds) {
    const auto found = std::find_if(windows.begin(), windows.end(), [&holds](const QWidget* window) {
      return window->internalWinId() && holds(window);
    });
    return name(found == windows.end() ? nullptr : *found);
  };
  return QString("the server's focus on %1, the window manager's active %2, %3")
      .arg(holding(xserver::HasFocus), holding(xserver::ShownActive), qt);
}
