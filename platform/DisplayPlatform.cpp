/*
 * Chooses the Qt platform and tells what the window system in use allows. CommandLine copies the
 * program's arguments, asks PreferredPlatform for a platform and adds a non-empty answer as a
 * -platform option. AbilitiesOf judges by the platform's name alone and denies both abilities
 * under Wayland.
 */
#include "platform/DisplayPlatform.h"

#include <QGuiApplication>

namespace platform {

namespace {
constexpr char kPlatformOption[] = "-platform";
}  // namespace

QByteArray PreferredPlatform(const QProcessEnvironment& environment, const QStringList& arguments) {
#ifdef Q_OS_WIN
  // A Windows program knows one platform, even under Wine, where DISPLAY is set too.
  Q_UNUSED(environment);
  Q_UNUSED(arguments);
  return {};
#else
  // A platform already named in the environment or on the command line wins; the empty result
  // leaves the choice to Qt.
  if (!environment.value("QT_QPA_PLATFORM").isEmpty() || arguments.contains(kPlatformOption)) return {};
  // Wayland sessions with an X server for older programs set DISPLAY too, so they also get xcb.
  if (!environment.value("DISPLAY").isEmpty()) return "xcb";
  return {};
#endif
}

CommandLine::CommandLine(int argc, char** argv) : argv_(argv, argv + argc), argc_(argc) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  platform_ = PreferredPlatform(QProcessEnvironment::systemEnvironment(), arguments);
  if (!platform_.isEmpty()) {
    // The option goes right after the program's name, or first when argc is 0: "app file" becomes
    // "app -platform xcb file". The second pointer leads into platform_, which must stay unchanged
    // while argv_ is in use.
    argv_.insert(argv_.begin() + std::min(argc, 1), {const_cast<char*>(kPlatformOption), platform_.data()});
    argc_ += 2;
  }
  // The array ends with a null pointer, as main's own does, and argc_ does not count it.
  argv_.push_back(nullptr);
}

WindowSystemAbilities AbilitiesOf(const QString& platformName) {
  const bool wayland = platformName.startsWith(QLatin1String("wayland"));
  return {!wayland, !wayland};
}

WindowSystemAbilities CurrentAbilities() { return AbilitiesOf(QGuiApplication::platformName()); }

}  // namespace platform
