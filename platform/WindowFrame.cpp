// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifndef Q_OS_WIN
#include <memory>
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

std::optional<QMargins> NonNull(const QMargins& margins) {
  return margins.isNull() ? std::nullopt : std::optional(margins);
}

#ifndef Q_OS_WIN
// Qt on X11 keeps the margins it saw first, which stay none for good when it looked before the window
// manager had framed the window; the window manager's _NET_FRAME_EXTENTS always tells.
std::optional<QMargins> ExtentsOnX11(const QWidget* window) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11) return std::nullopt;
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
  return NonNull(QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3])));
}
#endif

}  // namespace

std::optional<QMargins> FrameMargins(const QWidget* window) {
  if (!window->isVisible() || !window->windowHandle()) return std::nullopt;
#ifndef Q_OS_WIN
  if (QGuiApplication::platformName() == QLatin1String("xcb"))
    if (const auto extents = ExtentsOnX11(window)) return extents;
#endif
  return NonNull(window->windowHandle()->frameMargins());
}

}  // namespace platform
