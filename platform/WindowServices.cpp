// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cstring>

#ifdef Q_OS_WIN
#include "platform/Win32.h"
#endif

namespace platform {

namespace {

constexpr char kExStyle[] = "platform.exStyle";
constexpr char kAlpha[] = "platform.alpha";
constexpr qintptr kShellSuccess = 42;
constexpr qintptr kShellFileNotFound = 2;

// Whether the windows are the operating system's own, on which its calls work: on Windows, but not on,
// say, the offscreen platform there. Elsewhere the calls are done with Qt alone.
bool OnNativeWindows() {
#ifdef Q_OS_WIN
  return QGuiApplication::platformName() == QLatin1String("windows");
#else
  return false;
#endif
}

// The handle for the operating system's own calls, where there are any.
std::optional<quintptr> Native(HWND window) {
  if (window && OnNativeWindows()) return quintptr(window->winId());
  return std::nullopt;
}

// Qt writes the whole extended style anew when it changes a window's flags or opacity; the bits that the
// program set itself (the layered style, the taskbar button) stay.
class ExtendedStyleKept {
 public:
  explicit ExtendedStyleKept(HWND window) : window_(Native(window)) {
#ifdef Q_OS_WIN
    if (window_) kept_ = win32::GetWindowLongA(*window_, GWL_EXSTYLE) & (WS_EX_LAYERED | win32::kAppWindow);
#endif
  }
  ~ExtendedStyleKept() {
#ifdef Q_OS_WIN
    if (!window_) return;
    const LONG style = win32::GetWindowLongA(*window_, GWL_EXSTYLE);
    if ((style & kept_) != kept_) win32::SetWindowLongA(*window_, GWL_EXSTYLE, style | kept_);
#endif
  }

 private:
  std::optional<quintptr> window_;
  LONG kept_ = 0;
};

void SetStaysOnTop(QWidget* window, bool onTop) {
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
  if (QWindow* native = window->windowHandle()) {
    // setWindowFlags() would hide a shown window; tell the window system directly instead.
    const ExtendedStyleKept kept(window);
    window->overrideWindowFlags(flags);
    native->setFlags(flags);
  } else {
    window->setWindowFlags(flags);
    window->setAttribute(Qt::WA_QuitOnClose);
  }
}

void Show(QWidget* window, bool activate) {
  if (!activate) {
    if (!window->isVisible()) {
      window->setAttribute(Qt::WA_ShowWithoutActivating);
      window->show();
      window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    return;
  }
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

// Qt is told first, so that its idea of the window agrees; the operating system's own call comes last.
BOOL SetWindowPos(HWND window, InsertAfter insertAfter, int x, int y, int cx, int cy, unsigned flags) {
  if (!window) return false;
  SetStaysOnTop(window, insertAfter == HWND_TOPMOST);
  if (!(flags & SWP_NOMOVE)) window->move(x, y);
  if (!(flags & SWP_NOSIZE)) window->resize(cx, cy);
  if (flags & SWP_SHOWWINDOW) Show(window, !(flags & SWP_NOACTIVATE));
#ifdef Q_OS_WIN
  if (const auto native = Native(window)) return win32::SetWindowPos(*native, insertAfter, x, y, cx, cy, flags);
#endif
  return true;
}

LONG GetWindowLongA(HWND window, int index) {
  if (!window || index != GWL_EXSTYLE) return 0;
#ifdef Q_OS_WIN
  if (const auto native = Native(window)) return win32::GetWindowLongA(*native, index);
#endif
  return window->property(kExStyle).toInt();
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
  if (!window || index != GWL_EXSTYLE) return 0;
#ifdef Q_OS_WIN
  if (const auto native = Native(window)) return win32::SetWindowLongA(*native, index, value);
#endif
  const LONG previous = GetWindowLongA(window, index);
  window->setProperty(kExStyle, value);
  return previous;
}

BOOL SetLayeredWindowAttributes(HWND window, COLORREF colorKey, BYTE alpha, DWORD flags) {
  if (!window || !(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) || !(flags & LWA_ALPHA)) return false;
  // Qt keeps an opacity of its own, which it applies again whenever it restyles the window.
  {
    const ExtendedStyleKept kept(window);
    window->setWindowOpacity(alpha / 255.0);
  }
#ifdef Q_OS_WIN
  if (const auto native = Native(window)) return win32::SetLayeredWindowAttributes(*native, colorKey, alpha, flags);
#else
  Q_UNUSED(colorKey);
#endif
  // The window system reads the opacity back in its own steps; the byte is kept as set.
  window->setProperty(kAlpha, alpha);
  return true;
}

std::optional<BYTE> GetLayeredWindowAttributes(HWND window) {
  if (!window) return std::nullopt;
#ifdef Q_OS_WIN
  if (const auto native = Native(window)) {
    BYTE alpha = 0;
    return win32::GetLayeredWindowAlpha(*native, &alpha) ? std::optional(alpha) : std::nullopt;
  }
#endif
  const QVariant alpha = window->property(kAlpha);
  if (!alpha.isValid()) return std::nullopt;
  return static_cast<BYTE>(alpha.toUInt());
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* record) {
  if (!record || record->dwSize != sizeof(INITCOMMONCONTROLSEX) || !qApp) return false;
#ifdef Q_OS_WIN
  return win32::InitCommonControlsEx(record->dwSize, record->dwICC);
#else
  return QApplication::style() != nullptr;
#endif
}

qintptr ShellExecuteA(HWND parent, const char* operation, const char* file, const char* parameters,
                      const char* directory, int showCommand) {
  if (!operation || !file || std::strcmp(operation, "open") != 0) return kShellFileNotFound;
  const QUrl url(QString::fromUtf8(file), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http")) return kShellFileNotFound;
#ifdef Q_OS_WIN
  if (OnNativeWindows())
    return win32::ShellExecuteA(Native(parent).value_or(0), operation, file, parameters, directory, showCommand);
#else
  Q_UNUSED(parent);
  Q_UNUSED(parameters);
  Q_UNUSED(directory);
  Q_UNUSED(showCommand);
#endif
  return QDesktopServices::openUrl(url) ? kShellSuccess : kShellFileNotFound;
}

void ShowInTaskbar(HWND window) {
#ifdef Q_OS_WIN
  if (const auto native = Native(window))
    win32::SetWindowLongA(*native, GWL_EXSTYLE, win32::GetWindowLongA(*native, GWL_EXSTYLE) | win32::kAppWindow);
#else
  Q_UNUSED(window);
#endif
}

Qt::WindowType MainWindowType() { return OnNativeWindows() ? Qt::Tool : Qt::Window; }

}  // namespace platform
