// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMargins>
#include <QtGlobal>
#include <optional>
#include <qnamespace.h>

class QWidget;

// What differs from one operating system to the next, each in a file of its own that the build chooses:
// Windows (SystemWindowsWin32.cpp), X11 (SystemWindowsX11.cpp) and the rest (SystemWindowsOther.cpp).
// The names here are not the Win32 ones, which <windows.h> takes for macros.
namespace platform::os {

// The operating system's own calls on a window's native handle, with the Win32 values of their arguments.
struct NativeCalls {
  bool (*setZOrder)(quintptr window, int insertAfter, int x, int y, int cx, int cy, unsigned flags);
  qint32 (*extendedStyle)(quintptr window);
  void (*setExtendedStyle)(quintptr window, qint32 style);
  bool (*setLayeredAlpha)(quintptr window, quint8 alpha);
  std::optional<quint8> (*layeredAlpha)(quintptr window);
  bool (*initCommonControls)(quint32 size, quint32 classes);
  qintptr (*shellExecute)(quintptr parent, const char* operation, const char* file, const char* parameters,
                          const char* directory, int showCommand);
};
// Those calls, where the windows are the operating system's own (on Windows' own platform, not on its
// offscreen one); nothing elsewhere, where Qt alone does what they do.
const NativeCalls* Native();

// The frame around a shown window as the window system itself tells it, where Qt may not know it.
std::optional<QMargins> FrameExtents(const QWidget* window);

// Whether the program asks for X11 wherever an X display is reachable (XWayland among them).
bool PrefersX11WithADisplay();

// Whether the sliders take the keys as the Windows common-controls slider does.
bool CommonControlsSliderKeys();

// The main window's kind: on Windows' own platform a tool window, for its narrow caption bar, which
// ShowInTaskbar then gives a taskbar button before it is first shown; elsewhere an ordinary window, which
// has one anyway.
Qt::WindowType MainWindowType();

}  // namespace platform::os
