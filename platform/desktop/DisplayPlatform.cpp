// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktop/DisplayPlatform.h"

#include <QGuiApplication>

#include "platform/os/SystemWindows.h"

namespace platform {

namespace {
// Settles the platform from the environment and arguments before Qt reads the command line, then,
// once the application runs, derives the window abilities from the platform's name.
constexpr char kPlatformOption[] = "-platform";
}  // namespace

QByteArray PreferredPlatform(const DisplayEnvironment& environment) {
  if (!os::PrefersX11WithADisplay()) return {};
  if (!environment.qpaPlatform.isEmpty() || environment.arguments.contains(kPlatformOption)) return {};
  if (!environment.display.isEmpty()) return "xcb";
  return {};
}

CommandLine::CommandLine(int argc, char** argv) : argv_(argv, argv + argc), argc_(argc) {
  DisplayEnvironment environment{qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), {}};
  for (int i = 0; i < argc; ++i) environment.arguments << argv[i];
  platform_ = PreferredPlatform(environment);
  if (!platform_.isEmpty()) {
    // The pair goes right after the program name: "app file" becomes "app -platform xcb file" and
    // argc_ goes from 2 to 4. platform_ is a member because argv_ points into its bytes.
    argv_.insert(argv_.begin() + std::min(argc, 1), {const_cast<char*>(kPlatformOption), platform_.data()});
    argc_ += 2;
  }
  // Ends the array as C's argv ends; argc_ leaves it out.
  argv_.push_back(nullptr);
}

WindowSystemAbilities AbilitiesOf(const QString& platformName) {
  // The prefix also catches variants such as "wayland-egl".
  const bool wayland = platformName.startsWith(QLatin1String("wayland"));
  return {!wayland, !wayland};
}

WindowSystemAbilities CurrentAbilities() { return AbilitiesOf(QGuiApplication::platformName()); }

}  // namespace platform
