// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/controls/SliderKeys.h"

using namespace platform;

namespace {

// Runs CommonControlsKeyAction over a table of keys, one test for each row, and compares its
// answer with the row's action. An empty action marks a key that must not move the slider.
struct KeyCase {
  Qt::Key key;
  std::optional<QAbstractSlider::SliderAction> action;
};

class CommonControlsKeys : public testing::TestWithParam<KeyCase> {};

// The Windows slider moves the same way for a key whatever its orientation.
TEST_P(CommonControlsKeys, MoveAsTheWindowsSliderDoes) {
  // An empty optional equals only another empty one, so the Tab and A rows fail if the function
  // returns an action for them.
  EXPECT_EQ(CommonControlsKeyAction(GetParam().key), GetParam().action) << GetParam().key;
}

// Up and PageUp subtract here, where QAbstractSlider by default adds for them, so Up takes a
// slider from 85 to 84 with a single step of 1.
INSTANTIATE_TEST_SUITE_P(Platform, CommonControlsKeys,
                         testing::Values(KeyCase{Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
                                         KeyCase{Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd},
                                         KeyCase{Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
                                         KeyCase{Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
                                         KeyCase{Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},
                                         KeyCase{Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
                                         KeyCase{Qt::Key_Home, QAbstractSlider::SliderToMinimum},
                                         KeyCase{Qt::Key_End, QAbstractSlider::SliderToMaximum},
                                         KeyCase{Qt::Key_Tab, std::nullopt}, KeyCase{Qt::Key_A, std::nullopt}));

}  // namespace
