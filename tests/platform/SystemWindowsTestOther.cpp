// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a system without X11 decides: Qt's own choice of platform even where DISPLAY is set, Qt doing what
// the Windows calls do, the toolkit's slider keys, an ordinary main window.
#include <gtest/gtest.h>

#include "platform/desktop/DisplayPlatform.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

namespace {

TEST(Preferred, IsQtsOwnChoiceWithOrWithoutADisplay) {
  const DisplayEnvironment environments[] = {{"", ":0", {"tervane"}}, {"", "", {"tervane"}}};
  for (const DisplayEnvironment& environment : environments)
    EXPECT_EQ(PreferredPlatform(environment), QByteArray()) << environment.display.data();
}

TEST(SystemWindows, AreQtsWithTheToolkitsSliderKeys) {
  EXPECT_EQ(os::Native(), nullptr);
  EXPECT_EQ(os::FrameExtents(nullptr), std::nullopt);
  EXPECT_FALSE(os::CommonControlsSliderKeys());
  EXPECT_EQ(os::MainWindowType(), Qt::Window);
}

}  // namespace
