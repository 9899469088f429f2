// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Win32.h"

#include <windows.h>
// These need <windows.h> before them.
#include <commctrl.h>
#include <shellapi.h>

namespace platform::win32 {

namespace {
// Passes window, control-library and shell requests on to the Windows API, turning the callers'
// integer handles into HWNDs. Each wrapper makes one API call and keeps no state. The leading ::
// picks the API's function over the wrapper of the same name.
HWND Handle(quintptr window) { return reinterpret_cast<HWND>(window); }
}  // namespace

bool SetWindowPos(quintptr window, int insertAfter, int x, int y, int cx, int cy, unsigned flags) {
  // Going through qintptr widens the int with its sign, so -1 stays the pointer-sized -1 that
  // HWND_TOPMOST is.
  return ::SetWindowPos(Handle(window), reinterpret_cast<HWND>(qintptr(insertAfter)), x, y, cx, cy, flags);
}

qint32 GetWindowLongA(quintptr window, int index) { return ::GetWindowLongA(Handle(window), index); }

qint32 SetWindowLongA(quintptr window, int index, qint32 value) {
  return ::SetWindowLongA(Handle(window), index, value);
}

bool SetLayeredWindowAttributes(quintptr window, quint32 colorKey, quint8 alpha, quint32 flags) {
  return ::SetLayeredWindowAttributes(Handle(window), colorKey, alpha, flags);
}

bool GetLayeredWindowAlpha(quintptr window, quint8* alpha) {
  COLORREF key = 0;
  DWORD flags = 0;
  // The call can succeed without LWA_ALPHA set; the byte then holds no alpha in force, so that
  // counts as failure.
  return ::GetLayeredWindowAttributes(Handle(window), &key, alpha, &flags) && (flags & LWA_ALPHA);
}

bool InitCommonControlsEx(quint32 size, quint32 classes) {
  const INITCOMMONCONTROLSEX record{size, classes};
  return ::InitCommonControlsEx(&record);
}

qintptr ShellExecuteA(quintptr parent, const char* operation, const char* file, const char* parameters,
                      const char* directory, int showCommand) {
  return reinterpret_cast<qintptr>(
      ::ShellExecuteA(Handle(parent), operation, file, parameters, directory, showCommand));
}

}  // namespace platform::win32
