// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <Qt>

class QString;
class QWidget;

// The X display the program is on, through a connection of the test's own: its keyboard and mouse worked
// through the X server's test extension, so that what reaches the program takes the server's route (keys to
// the window with the input focus, or to an open menu's grab, and past the window manager's own keys; the
// buttons and the wheel to the window under the pointer), each returning once the program has taken what the
// server sent it; and what the server and the window manager hold of the program's windows.
namespace xserver {

// Whether the program is on an X display, where these reach it.
bool Present();

// Whether the server has the keyboard's focus on this window.
bool HasFocus(const QWidget* window);
// Whether the window manager names this window the active one (_NET_ACTIVE_WINDOW on the root).
bool ShownActive(const QWidget* window);
// Whether the window manager keeps the window above the others (_NET_WM_STATE_ABOVE in its state).
bool StaysAbove(const QWidget* window);
// The opacity byte the window manager draws the window with (_NET_WM_WINDOW_OPACITY), 255 where it has none.
int Opacity(const QWidget* window);

// A key pressed and let go, with the modifiers held around it: the keypad's key where they name the keypad,
// with NumLock on for a digit or with Shift held (which gives the navigation key, Shift still held), off
// otherwise. Key_Alt alone is the Alt key itself.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
// Text of the keys a US keyboard has, each character typed with Shift where it needs it.
void Type(const QString& text);

// The pointer moved onto a point of a widget, where the server shows the widget's window. False, and the
// pointer left where it was, where another window covers that point, unless it is to go there anyway (a
// button held down, whose window takes the pointer wherever it goes).
bool MovePointerOnto(const QWidget* widget, QPoint at, bool anyway = false);
// A click on the caption bar the window manager draws above a window, which brings the window forward with
// its focus where it was. False, with nothing clicked, where the window has no caption or another window
// covers it.
bool ClickOnCaption(const QWidget* window);
// The pointer to a point of the screen, whatever is there.
void MovePointerTo(QPoint onScreen);
void PressButton(Qt::MouseButton button);
void ReleaseButton(Qt::MouseButton button);
// One notch of the wheel where the pointer is, with the modifiers held on the keyboard around it.
void TurnWheel(bool up, Qt::KeyboardModifiers held);

}  // namespace xserver
