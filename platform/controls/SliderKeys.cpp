// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/SliderKeys.h"

namespace platform {

// Looks at the key code alone, not at modifiers or orientation, so Slider::keyPressEvent sorts out
// Alt before it asks. A key outside the table gives nullopt, and the slider then handles the event
// as QSlider does.
std::optional<QAbstractSlider::SliderAction> CommonControlsKeyAction(int key) {
  switch (key) {
    case Qt::Key_Down:
    case Qt::Key_Right: return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_Up:
    case Qt::Key_Left: return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
    default: return std::nullopt;
  }
}

}  // namespace platform
