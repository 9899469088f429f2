// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

// The real user32, comctl32 and shell32 calls, for the Windows build; kept apart from the rest of the
// platform layer because <windows.h> defines many of its names as macros. Handles are the windows' WId.
namespace platform::win32 {

bool SetWindowPos(quintptr window, int insertAfter, int x, int y, int cx, int cy, unsigned flags);
qint32 GetWindowLongA(quintptr window, int index);
qint32 SetWindowLongA(quintptr window, int index, qint32 value);
bool SetLayeredWindowAttributes(quintptr window, quint32 colorKey, quint8 alpha, quint32 flags);
bool GetLayeredWindowAlpha(quintptr window, quint8* alpha);
bool InitCommonControlsEx(quint32 size, quint32 classes);
qintptr ShellExecuteA(quintptr parent, const char* operation, const char* file, const char* parameters,
                      const char* directory, int showCommand);

constexpr qint32 kAppWindow = 0x40000;  // WS_EX_APPWINDOW: a taskbar button, even for a tool window

}  // namespace platform::win32
