// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QAbstractSlider>
#include <optional>

namespace platform {

// The movement a key makes on the Windows common-controls slider, whatever its orientation: Down, Right and
// PageDown towards the maximum, Up, Left and PageUp towards the minimum, Home and End to the ends.
std::optional<QAbstractSlider::SliderAction> CommonControlsKeyAction(int key);

}  // namespace platform
