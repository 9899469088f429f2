// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Alt+F4 in the active window, taken where each system takes it: on Windows through its input queue, which
// turns it into the window's Close command; on Linux by the window manager, which asks the window to close.
// Returns once the window has closed, or after two seconds; false, with nothing pressed, where the system's
// foreground is another window, which the keys would reach instead.
bool PressAltF4(QWidget* window);
