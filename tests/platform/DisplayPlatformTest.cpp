// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/desktop/DisplayPlatform.h"

using namespace platform;

namespace {

// Checks that AbilitiesOf denies keepOnTop and setOpacity to both Wayland names and grants them to
// the other three, offscreen included; the streamed name tells which pass failed.
TEST(Abilities, WaylandAloneKeepsNoWindowOnTopAndSetsNoOpacity) {
  for (const char* name : {"wayland", "wayland-egl"}) {
    EXPECT_FALSE(AbilitiesOf(name).keepOnTop) << name;
    EXPECT_FALSE(AbilitiesOf(name).setOpacity) << name;
  }
  for (const char* name : {"xcb", "windows", "offscreen"}) {
    EXPECT_TRUE(AbilitiesOf(name).keepOnTop) << name;
    EXPECT_TRUE(AbilitiesOf(name).setOpacity) << name;
  }
}

}  // namespace
