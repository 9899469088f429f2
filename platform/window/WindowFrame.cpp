// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/WindowFrame.h"

#include <QWidget>
#include <QWindow>

#include "platform/os/SystemWindows.h"

namespace platform {

// Prefers the system's own extents to Qt's margins, and takes Qt's all-zero margins to mean that
// there is no frame yet.
std::optional<QMargins> FrameMargins(const QWidget* window) {
  // A widget has no window handle until its native window exists.
  if (!window->isVisible() || !window->windowHandle()) return std::nullopt;
  if (const auto extents = os::FrameExtents(window)) return extents;
  const QMargins margins = window->windowHandle()->frameMargins();
  return margins.isNull() ? std::nullopt : std::optional(margins);
}

}  // namespace platform
