// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What the window system holds of a window, read back where it keeps it: on Windows' own platform through
// Win32, on an X display from the X server, offscreen as Qt or the program keeps it.

// Whether the window is in the top-most band: Windows' extended style, the window manager's state of the
// window on X (_NET_WM_STATE_ABOVE).
bool InTopmostBand(QWidget* window);

// The opacity the window is drawn with, a byte from 0 (clear) to 255 (opaque): Windows' layered alpha, 255
// where the window is not layered; the byte the window manager reads on X (_NET_WM_WINDOW_OPACITY), 255 where
// there is none; offscreen the last the program set, 255 before any.
int DrawnOpacity(QWidget* window);
