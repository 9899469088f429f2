// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the real user32, comctl32 and shell32 calls; Qt's frame margins; its one platform; the common
// controls' slider keys.
#include <QGuiApplication>
#include <windows.h>

#include "platform/os/SystemWindows.h"
// These need <windows.h> before them.
#include <commctrl.h>
#include <shellapi.h>

namespace platform::os {

namespace {

HWND Handle(quintptr window) { return reinterpret_cast<HWND>(window); }

const NativeCalls kWin32{
    [](quintptr window, int insertAfter, int x, int y, int cx, int cy, unsigned flags) -> bool {
      return ::SetWindowPos(Handle(window), reinterpret_cast<HWND>(qintptr(insertAfter)), x, y, cx, cy, flags);
    },
    [](quintptr window) -> qint32 { return ::GetWindowLongA(Handle(window), GWL_EXSTYLE); },
    [](quintptr window, qint32 style) { ::SetWindowLongA(Handle(window), GWL_EXSTYLE, style); },
    [](quintptr window, quint8 alpha) -> bool {
      return ::SetLayeredWindowAttributes(Handle(window), 0, alpha, LWA_ALPHA);
    },
    [](quintptr window) -> std::optional<quint8> {
      COLORREF key = 0;
      BYTE alpha = 0;
      DWORD flags = 0;
      if (!::GetLayeredWindowAttributes(Handle(window), &key, &alpha, &flags) || !(flags & LWA_ALPHA))
        return std::nullopt;
      return alpha;
    },
    [](quint32 size, quint32 classes) -> bool {
      const INITCOMMONCONTROLSEX record{size, classes};
      return ::InitCommonControlsEx(&record);
    },
    [](quintptr parent, const char* operation, const char* file, const char* parameters, const char* directory,
       int showCommand) -> qintptr {
      return reinterpret_cast<qintptr>(
          ::ShellExecuteA(Handle(parent), operation, file, parameters, directory, showCommand));
    },
};

}  // namespace

const NativeCalls* Native() { return QGuiApplication::platformName() == QLatin1String("windows") ? &kWin32 : nullptr; }

std::optional<QMargins> FrameExtents(const QWidget*) { return std::nullopt; }

// A Windows program knows one platform, even under Wine, where DISPLAY is set too.
bool PrefersX11WithADisplay() { return false; }

bool CommonControlsSliderKeys() { return true; }

Qt::WindowType MainWindowType() { return Native() ? Qt::Tool : Qt::Window; }

}  // namespace platform::os
