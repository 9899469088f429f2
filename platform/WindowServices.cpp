#include "platform/WindowServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <cstring>

namespace platform {

namespace {

constexpr char kExStyle[] = "platform.exStyle";
constexpr char kAlpha[] = "platform.alpha";
constexpr qintptr kShellSuccess = 42;
constexpr qintptr kShellFileNotFound = 2;

void SetStaysOnTop(QWidget* window, bool onTop) {
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
  const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
  if (QWindow* native = window->windowHandle()) {
    // setWindowFlags() would hide a shown window; tell the window system directly instead.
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

BOOL SetWindowPos(HWND window, InsertAfter insertAfter, int x, int y, int cx, int cy, unsigned flags) {
  if (!window) return false;
  SetStaysOnTop(window, insertAfter == HWND_TOPMOST);
  if (!(flags & SWP_NOMOVE)) window->move(x, y);
  if (!(flags & SWP_NOSIZE)) window->resize(cx, cy);
  if (flags & SWP_SHOWWINDOW) Show(window, !(flags & SWP_NOACTIVATE));
  return true;
}

LONG GetWindowLongA(HWND window, int index) {
  if (!window || index != GWL_EXSTYLE) return 0;
  return window->property(kExStyle).toInt();
}

LONG SetWindowLongA(HWND window, int index, LONG value) {
  if (!window || index != GWL_EXSTYLE) return 0;
  const LONG previous = GetWindowLongA(window, index);
  window->setProperty(kExStyle, value);
  return previous;
}

BOOL SetLayeredWindowAttributes(HWND window, COLORREF, BYTE alpha, DWORD flags) {
  if (!window || !(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) || !(flags & LWA_ALPHA)) return false;
  // The window system reads the opacity back in its own steps; the byte is kept as set.
  window->setProperty(kAlpha, alpha);
  window->setWindowOpacity(alpha / 255.0);
  return true;
}

std::optional<BYTE> GetLayeredWindowAttributes(HWND window) {
  if (!window) return std::nullopt;
  const QVariant alpha = window->property(kAlpha);
  if (!alpha.isValid()) return std::nullopt;
  return static_cast<BYTE>(alpha.toUInt());
}

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* record) {
  if (!record || record->dwSize != sizeof(INITCOMMONCONTROLSEX) || !qApp) return false;
  return QApplication::style() != nullptr;
}

qintptr ShellExecuteA(HWND, const char* operation, const char* file, const char*, const char*, int) {
  if (!operation || !file || std::strcmp(operation, "open") != 0) return kShellFileNotFound;
  const QUrl url(QString::fromUtf8(file), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "https" && url.scheme() != "http")) return kShellFileNotFound;
  return QDesktopServices::openUrl(url) ? kShellSuccess : kShellFileNotFound;
}

}  // namespace platform
