// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <Qt>

class QString;
class QWidget;

// Keys pressed in the active window as each system delivers them: on Windows through its input queue; on
// Linux as what the window manager or the toolkit's X11 layer makes of them. Each returns false, with
// nothing pressed, where the system's foreground is another window, which the keys would reach instead.

// Alt+F4: Windows turns it into the window's Close command, a window manager asks the window to close.
// Returns once the window has closed, or after two seconds.
bool PressAltF4(QWidget* window);
// The Menu key: the system asks the window for a context menu, which Qt gives to its focused widget.
bool PressMenuKey(QWidget* window);
// Shift+F10: a key for the focused widget, which Windows makes a context-menu request of where the program
// leaves the key alone.
bool PressShiftF10(QWidget* window);

// A key, with what the modifiers say is held, and text typed, for the widget that has the focus of the window
// in front: on Windows through its input queue, as a keyboard sends them (the keypad's own keys where the
// modifiers name it); on Linux to the widget, as Qt's X11 layer hands keys on.
bool PressKey(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool TypeKeys(QWidget* focus, const QString& text);

// Whether the keys would reach this window now: on Windows, whether it is the system's foreground window; on
// Linux, where they are sent to the window itself, whether Qt holds it active.
bool IsForeground(const QWidget* window);
