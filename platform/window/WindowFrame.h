// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QMargins>
#include <optional>

class QWidget;

namespace platform {

// The margins of the frame that the window manager draws around a shown top-level window; nothing while
// it has not framed the window (or there is no window manager).
std::optional<QMargins> FrameMargins(const QWidget* window);

}  // namespace platform
