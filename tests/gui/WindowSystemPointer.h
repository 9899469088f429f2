// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QPoint>
#include <Qt>

class QWidget;

// The mouse as each system delivers it: on Windows through its input queue, on an X display through the X
// server, offscreen through the window it is over, as Qt's platform layer hands it on. The buttons and the
// wheel act where the pointer is, on the window the system shows there, or on the window that holds the
// mouse while a button is down. Points are a widget's own.

// The pointer onto a point of a widget. With no button down, false, the pointer left where it was, where the
// system shows another window there; with one down, the pointer goes there over whatever it finds.
bool MovePointerOnto(QWidget* widget, QPoint at);
// The pointer off the program's windows, to the screen's top left corner, where a typing user's rests.
void MovePointerAway();
void PressButton(Qt::MouseButton button = Qt::LeftButton);
void ReleaseButton(Qt::MouseButton button = Qt::LeftButton);

// A click, or a double click, on a point of a widget; false, with nothing clicked, where another window covers it.
bool ClickOn(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
bool DoubleClickOn(QWidget* widget, QPoint at);

// Waits, where a single click of the button came less than a double-click time ago at the same point of the
// screen, as a user's next click (or double click) does that is not meant to make a double click with it; the
// clicks above call it where the system times the clicks.
void PaceClicks(QPoint onScreen, Qt::MouseButton button, bool pair = false);

// A click on a window's caption bar, which brings it forward with its focus where it was: on an X display
// through the X server, on the bar its window manager draws, where the window is not in front already;
// elsewhere the window asks to come forward, as a click there does. False, with nothing clicked, where another
// window covers the bar.
bool ClickOnCaption(QWidget* window);

// One notch of the wheel over the middle of a widget, with the modifiers held on the keyboard, which goes to
// the window in front; false, with nothing turned, where another window covers the widget.
bool TurnWheelOver(QWidget* widget, bool up, Qt::KeyboardModifiers held = Qt::NoModifier);
