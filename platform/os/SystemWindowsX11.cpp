// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// X11 (Linux and the like): Qt does what the Windows calls do; the window manager tells the frames; X11
// is asked for wherever a display is; the toolkit's slider keys.
#include <QGuiApplication>
#include <QWidget>
#include <memory>
#include <xcb/xcb.h>

#include "platform/os/SystemWindows.h"

namespace platform::os {

const NativeCalls* Native() { return nullptr; }

// Qt on X11 keeps the margins it saw first, which stay none for good when it looked before the window
// manager had framed the window; the window manager's _NET_FRAME_EXTENTS always tells.
std::optional<QMargins> FrameExtents(const QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb")) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  static const xcb_atom_t extents = [connection] {
    const char name[] = "_NET_FRAME_EXTENTS";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr), free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  }();
  const auto cookie =
      xcb_get_property(connection, false, xcb_window_t(window->winId()), extents, XCB_ATOM_CARDINAL, 0, 4);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(xcb_get_property_reply(connection, cookie, nullptr),
                                                                   free);
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return std::nullopt;
  const auto* value = static_cast<const quint32*>(xcb_get_property_value(reply.get()));  // left, right, top, bottom
  const QMargins margins{int(value[0]), int(value[2]), int(value[1]), int(value[3])};
  return margins.isNull() ? std::nullopt : std::optional(margins);
}

// There the window manager honours top-most windows, opacity and placement, also under XWayland.
bool PrefersX11WithADisplay() { return true; }

bool CommonControlsSliderKeys() { return false; }

Qt::WindowType MainWindowType() { return Qt::Window; }

}  // namespace platform::os
