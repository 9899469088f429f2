// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/WindowServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cstring>

#include "platform/os/SystemWindows.h"

namespace platform {

namespace {

constexpr char kExStyle[] = "platform.exStyle";
constexpr char kAlpha[] = "platform.alpha";
constexpr qintptr kShellSuccess = 42;
constexpr qintptr kShellFileNotFound = 2;

// The operating system's calls on the window, where they reach it.
struct NativeWindow {
  const os::NativeCalls& call;
  quintptr handle;
};
std::optional<NativeWindow> Native(HWND window) {
  if (const os::NativeCalls* calls = os::Native(); calls && window)
    return NativeWindow{*calls, quintptr(window->winId())};
  return std::nullopt;
}

// The opacity last set on the window, kept by the program: the window system reads it back in its own steps.
std::optional<BYTE> LastAlpha(HWND window) {
  const QVariant alpha = window->property(kAlpha);
  return alpha.isValid() ? std::optional(static_cast<BYTE>(alpha.toUInt())) : std::nullopt;
}

// Qt writes the whole extended style anew when it changes a window's flags or opacity, and drops the
// layered style at full opacity; the bits that the program set itself (the layered style, the taskbar
// button) stay. A window made layered again gets its opacity again in the same step: Windows draws no
// layered window that has none.
class ExtendedStyleKept {
 public:
  explicit ExtendedStyleKept(HWND window) : window_(window), native_(Native(window)) {
    if (native_) kept_ = native_->call.extendedStyle(native_->handle) & (WS_EX_LAYERED | WS_EX_APPWINDOW);
  }
  ~ExtendedStyleKept() {
    if (!native_) return;
    const LONG style = native_->call.extendedStyle(native_->handle);
    if ((style & kept_) == kept_) return;
    native_->call.setExtendedStyle(native_->handle, style | kept_);
    if (kept_ & WS_EX_LAYERED) native_->call.setLayeredAlpha(native_->handle, LastAlpha(window_).value_or(255));
  }

 private:
  HWND window_;
  std::optional<NativeWindow> native_;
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
  if (const auto native = Native(window))
    return native->call.setZOrder(native->handle, insertAfter, x, y, cx, cy, flags);
  return true;
}

LONG GetWindowLongA(HWND window, int index) {
  if (!window || index != GWL_EXSTYLE) return 0;
  if (const auto native = Native(window)) return native->call.extendedStyle(native->handle);
  return window->property(kExStyle).toInt();
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
  if (!window || index != GWL_EXSTYLE) return 0;
  const LONG previous = GetWindowLongA(window, index);
  if (const auto native = Native(window))
    native->call.setExtendedStyle(native->handle, value);
  else
    window->setProperty(kExStyle, value);
  return previous;
}

BOOL SetLayeredWindowAttributes(HWND window, COLORREF colorKey, BYTE alpha, DWORD flags) {
  Q_UNUSED(colorKey);
  if (!window || !(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) || !(flags & LWA_ALPHA)) return false;
  window->setProperty(kAlpha, alpha);
  // Qt keeps an opacity of its own, which it applies again whenever it restyles the window.
  {
    const ExtendedStyleKept kept(window);
    window->setWindowOpacity(alpha / 255.0);
  }
  if (const auto native = Native(window)) return native->call.setLayeredAlpha(native->handle, alpha);
  return true;
}

std::optional<BYTE> GetLayeredWindowAttributes(HWND window) {
  if (!window) return std::nullopt;
  if (const auto native = Native(window)) return native->call.layeredAlpha(native->handle);
  return LastAlpha(window);
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* record) {
  if (!record || record->dwSize != sizeof(INITCOMMONCONTROLSEX) || !qApp) return false;
  if (const os::NativeCalls* calls = os::Native()) return calls->initCommonControls(record->dwSize, record->dwICC);
  return QApplication::style() != nullptr;
}

qintptr ShellExecuteA(HWND parent, const char* operation, const char* file, const char* parameters,
                      const char* directory, int showCommand) {
  if (!operation || !file || std::strcmp(operation, "open") != 0) return kShellFileNotFound;
  const QUrl url(QString::fromUtf8(file), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http")) return kShellFileNotFound;
  if (const os::NativeCalls* calls = os::Native())
    return calls->shellExecute(parent ? quintptr(parent->winId()) : 0, operation, file, parameters, directory,
                               showCommand);
  return QDesktopServices::openUrl(url) ? kShellSuccess : kShellFileNotFound;
}

void ShowInTaskbar(HWND window) {
  if (const auto native = Native(window))
    native->call.setExtendedStyle(native->handle, native->call.extendedStyle(native->handle) | WS_EX_APPWINDOW);
}

}  // namespace platform
