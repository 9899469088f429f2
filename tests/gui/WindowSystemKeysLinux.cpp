// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "WindowSystemKeys.h"

// Each reaches Qt through the window, not a widget: the window manager's close request, the Menu key that
// Qt's X11 layer follows with a context-menu request at the pointer, and Shift+F10, a key like any other.
bool PressAltF4(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
  return true;
}

bool PressMenuKey(QWidget* window) {
  QWindow* handle = window->windowHandle();
  QTest::keyPress(handle, Qt::Key_Menu);
  const QPoint pointer = QCursor::pos();
  QContextMenuEvent request(QContextMenuEvent::Keyboard, handle->mapFromGlobal(pointer), pointer);
  QCoreApplication::sendEvent(handle, &request);
  QTest::keyRelease(handle, Qt::Key_Menu);
  return true;
}

bool PressShiftF10(QWidget* window) {
  QTest::keyClick(window->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
  return true;
}

bool PressKey(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(focus, key, modifiers);
  return true;
}

bool TypeKeys(QWidget* focus, const QString& text) {
  QTest::keyClicks(focus, text);
  return true;
}

bool IsForeground(const QWidget* window) { return QApplication::activeWindow() == window; }
