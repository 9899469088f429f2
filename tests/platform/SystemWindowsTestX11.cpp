// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// What a system with X11 decides: X11 wherever a display is, Qt doing what the Windows calls do, the
// toolkit's slider keys.
#include <gtest/gtest.h>

#include "platform/desktop/DisplayPlatform.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

namespace {

// Checks the choice of platform first as a decision and then in the arguments built from it.
// PreferredPlatform gets made-up environments, so its rows do not depend on the session running
// the tests, while CommandLine is tested with the process's own variables.
struct PlatformCase {
  const char* name;
  DisplayEnvironment environment;
  const char* expected;
};

class Preferred : public testing::TestWithParam<PlatformCase> {};

TEST_P(Preferred, HonoursTheUsersChoiceAndPrefersAnXDisplay) {
  const auto& c = GetParam();
  // An empty answer leaves the choice to Qt; QByteArray compares by content, so null and empty
  // match alike.
  EXPECT_EQ(PreferredPlatform(c.environment), QByteArray(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Platform, Preferred,
    testing::Values(PlatformCase{"X11 session", {"", ":0", {"tervane"}}, "xcb"},
                    PlatformCase{"Wayland with XWayland", {"", ":1", {"tervane"}}, "xcb"},
                    PlatformCase{"Wayland alone", {"", "", {"tervane"}}, ""},
                    PlatformCase{"chosen by variable", {"wayland", ":1", {"tervane"}}, ""},
                    PlatformCase{"chosen on the command line", {"", ":1", {"tervane", "-platform", "wayland"}}, ""}));

TEST(CommandLine, AddsThePlatformAfterTheProgramName) {
  char program[] = "tervane";
  char* argv[] = {program, nullptr};
  // Both variables are settled before the construction, so that values inherited from the session
  // cannot change the result.
  qputenv("DISPLAY", ":7");
  qunsetenv("QT_QPA_PLATFORM");
  CommandLine commandLine(1, argv);
  QStringList arguments;
  for (int i = 0; i < commandLine.argc(); ++i) arguments << commandLine.argv()[i];
  EXPECT_EQ(arguments, QStringList({"tervane", "-platform", "xcb"}));
  // As in main's own argv, a null pointer follows the last argument, here at index 3.
  EXPECT_EQ(commandLine.argv()[commandLine.argc()], nullptr);
}

TEST(SystemWindows, AreQtsWithTheToolkitsSliderKeys) {
  EXPECT_EQ(os::Native(), nullptr);
  EXPECT_FALSE(os::CommonControlsSliderKeys());
  EXPECT_EQ(os::MainWindowType(), Qt::Window);
}

}  // namespace
