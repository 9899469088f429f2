// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/DisplayPlatform.h"

using namespace platform;

namespace {

// A Windows program knows one platform, even under Wine, where DISPLAY is set as well.
#ifdef Q_OS_WIN
constexpr bool kOneDisplayPlatform = true;
#else
constexpr bool kOneDisplayPlatform = false;
#endif

QByteArray Expected(const char* platform) { return kOneDisplayPlatform ? QByteArray() : QByteArray(platform); }

struct PlatformCase {
  const char* name;
  DisplayEnvironment environment;
  const char* expected;
};

class Preferred : public testing::TestWithParam<PlatformCase> {};

TEST_P(Preferred, HonoursTheUsersChoiceAndPrefersAnXDisplay) {
  const auto& c = GetParam();
  EXPECT_EQ(PreferredPlatform(c.environment), Expected(c.expected)) << c.name;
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
  qputenv("DISPLAY", ":7");
  qunsetenv("QT_QPA_PLATFORM");
  CommandLine commandLine(1, argv);
  QStringList arguments;
  for (int i = 0; i < commandLine.argc(); ++i) arguments << commandLine.argv()[i];
  const QStringList added = {"-platform", "xcb"};
  EXPECT_EQ(arguments, QStringList{"tervane"} + (kOneDisplayPlatform ? QStringList{} : added));
  EXPECT_EQ(commandLine.argv()[commandLine.argc()], nullptr);
}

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
