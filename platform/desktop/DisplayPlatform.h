// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <vector>

namespace platform {

// What the choice of platform depends on.
struct DisplayEnvironment {
  QByteArray qpaPlatform;  // QT_QPA_PLATFORM
  QByteArray display;      // DISPLAY
  QByteArrayList arguments;
};

// The Qt platform to ask for: none (Qt's own choice) when the user chose one, by QT_QPA_PLATFORM or
// -platform; on a system with X11, X11 whenever an X display is reachable, as XWayland provides in a
// Wayland session, because there the window manager honours top-most windows, opacity and placement;
// otherwise, and on Windows always, Qt's own choice.
QByteArray PreferredPlatform(const DisplayEnvironment& environment);

// The command line to make the application object with: the program's own, with -platform added where
// PreferredPlatform asks for one. It must outlive the application object.
class CommandLine {
 public:
  CommandLine(int argc, char** argv);

  int& argc() { return argc_; }
  char** argv() { return argv_.data(); }

 private:
  QByteArray platform_;
  std::vector<char*> argv_;
  int argc_;
};

// What the window system lets a program do with its own windows. Wayland gives a client no top-most
// band and no opacity of its own choosing.
struct WindowSystemAbilities {
  bool keepOnTop;
  bool setOpacity;
};
WindowSystemAbilities AbilitiesOf(const QString& platformName);
// Those of the platform the application runs on.
WindowSystemAbilities CurrentAbilities();

}  // namespace platform
