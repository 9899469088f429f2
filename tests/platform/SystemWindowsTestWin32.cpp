// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// What Windows decides: Qt's own choice of its one platform, even where an X display is set, as under
// Wine; the common controls' slider keys.
#include <gtest/gtest.h>

#include "platform/desktop/DisplayPlatform.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

namespace {

TEST(Preferred, IsAlwaysQtsOwnChoice) {
  const DisplayEnvironment environments[] = {{"", ":0", {"tervane"}},
                                             {"", "", {"tervane"}},
                                             {"offscreen", ":1", {"tervane"}},
                                             {"", ":1", {"tervane", "-platform", "windows"}}};
  for (const DisplayEnvironment& environment : environments)
    EXPECT_EQ(PreferredPlatform(environment), QByteArray()) << environment.display.data();
}

TEST(CommandLine, AddsNoPlatformThoughAnXDisplayIsSet) {
  char program[] = "tervane";
  char* argv[] = {program, nullptr};
  qputenv("DISPLAY", ":7");
  qunsetenv("QT_QPA_PLATFORM");
  CommandLine commandLine(1, argv);
  ASSERT_EQ(commandLine.argc(), 1);
  EXPECT_STREQ(commandLine.argv()[0], "tervane");
  EXPECT_EQ(commandLine.argv()[1], nullptr);
}

TEST(SystemWindows, TakeTheSliderKeysAsTheCommonControlsDo) { EXPECT_TRUE(os::CommonControlsSliderKeys()); }

}  // namespace
