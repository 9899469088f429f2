// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QWidget>
#include <Qt>

class QString;

// Keys pressed in the active window as each system delivers them: on Windows through its input queue; on an
// X display through the X server, past the window manager; offscreen as what the window manager or the
// toolkit's X11 layer makes of them. Each returns false, with nothing pressed, where the system's foreground
// is another window, which the keys would reach instead.

// Alt+F4: Windows turns it into the window's Close command, a window manager asks the window to close.
// Returns once the window has closed, or after two seconds.
bool PressAltF4(QWidget* window);
// The Menu key: the system asks the window for a context menu, which Qt gives to its focused widget.
bool PressMenuKey(QWidget* window);
// Shift+F10: a key for the focused widget, which Windows makes a context-menu request of where the program
// leaves the key alone.
bool PressShiftF10(QWidget* window);

// A key, with what the modifiers say is held, and text typed, for the widget that has the focus of the window
// in front, or for the menu open over it: on Windows through its input queue and on X through the X server,
// as a keyboard sends them (the keypad's own keys where the modifiers name it); offscreen to the widget, as
// Qt's X11 layer hands keys on.
bool PressKey(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool TypeKeys(QWidget* focus, const QString& text);

// Whether the keys would reach this window now: on Windows, whether it is the system's foreground window; on
// Linux, where they are sent to the window itself, whether Qt holds it active.
bool IsForeground(const QWidget* window);
// The program's window that is active as the system holds it: on X the one with the server's keyboard focus,
// once Qt holds it active too (Qt takes its own request to the window manager for the grant, and hears of
// the server's a moment after it); elsewhere the one Qt holds active.
QWidget* ActiveWindow();
// Whether the window manager shows the window as the active one while the keyboard's focus is elsewhere: on
// X a window manager may take the program's request to bring a window forward, draw it active, and ask the
// server for the focus with a time older than the server's last change of it, which the server ignores.
bool ShownActiveWithoutTheFocus(const QWidget* window);
// Which window each holds active, the system and Qt, for a report.
QString WhatIsActive();
// Whether it is, or becomes within two seconds: Qt may call a window active a moment before the system makes
// it the foreground window, as a user sees it come forward before pressing a key.
bool AwaitForeground(const QWidget* window);

// The window that must be in front for keys to reach a widget: its own, or for a menu the window it opened
// over, which keeps the system's foreground while the menu takes the keys.
inline const QWidget* KeyboardWindow(const QWidget* focus) {
  const QWidget* window = focus->window();
  while (window->windowType() == Qt::Popup && window->parentWidget()) window = window->parentWidget()->window();
  return window;
}
