// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>
#include <optional>

class QWidget;

// The operating system's window services the windows are written against, done with Qt.
namespace platform {

using HWND = QWidget*;
using BOOL = bool;
using LONG = qint32;
using DWORD = quint32;
using BYTE = quint8;
using COLORREF = quint32;

enum InsertAfter : int { HWND_TOPMOST = -1, HWND_NOTOPMOST = -2 };

constexpr unsigned SWP_NOSIZE = 0x1;
constexpr unsigned SWP_NOMOVE = 0x2;
constexpr unsigned SWP_NOACTIVATE = 0x10;
constexpr unsigned SWP_SHOWWINDOW = 0x40;

constexpr int GWL_EXSTYLE = -20;
constexpr LONG WS_EX_TOPMOST = 0x8;
constexpr LONG WS_EX_TOOLWINDOW = 0x80;
constexpr LONG WS_EX_APPWINDOW = 0x40000;
constexpr LONG WS_EX_LAYERED = 0x80000;
constexpr DWORD LWA_ALPHA = 2;

constexpr int SW_SHOWMAXIMIZED = 3;

// Enters or leaves the top-most band; shows the window, activating it unless told not to.
BOOL SetWindowPos(HWND window, InsertAfter insertAfter, int x, int y, int cx, int cy, unsigned flags);

LONG GetWindowLongA(HWND window, int index);
LONG SetWindowLongA(HWND window, int index, LONG value);

// Whole-window opacity for a layered window, kept until set again.
BOOL SetLayeredWindowAttributes(HWND window, COLORREF colorKey, BYTE alpha, DWORD flags);
std::optional<BYTE> GetLayeredWindowAttributes(HWND window);

constexpr DWORD ICC_USEREX_CLASSES = 0x200;
struct INITCOMMONCONTROLSEX {
  DWORD dwSize;
  DWORD dwICC;
};
// Readies the desktop's controls and style before the first window exists.
BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* record);

// Opens a web address with the desktop's handler. Anything but "open" on an http(s) address is refused.
qintptr ShellExecuteA(HWND parent, const char* operation, const char* file, const char* parameters,
                      const char* directory, int showCommand);

// Gives a tool window a taskbar button (see os::MainWindowType).
void ShowInTaskbar(HWND window);

}  // namespace platform
