// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// The rest (a system without X11): Qt does what the Windows calls do, tells the frames and chooses the
// platform; the toolkit's slider keys.
#include "platform/os/SystemWindows.h"

namespace platform::os {

const NativeCalls* Native() { return nullptr; }

std::optional<QMargins> FrameExtents(const QWidget*) { return std::nullopt; }

bool PrefersX11WithADisplay() { return false; }

bool CommonControlsSliderKeys() { return false; }

Qt::WindowType MainWindowType() { return Qt::Window; }

}  // namespace platform::os
