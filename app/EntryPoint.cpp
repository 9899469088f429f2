// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>

#include "app/Main.h"
#include "app/Translations.h"
#include "platform/desktop/AppInfo.h"
#include "platform/desktop/DisplayPlatform.h"

int main(int argc, char** argv) {
  platform::CommandLine commandLine(argc, argv);
  QApplication app(commandLine.argc(), commandLine.argv());
  QApplication::setApplicationName(platform::AppInfo::Title());
  // The application object must already exist here, since InstallTranslations parents its
  // translators to it, and the translators must be in place before Main() loads the main window.
  InstallTranslations(QLocale::system().uiLanguages());
  Main();
  return QApplication::exec();
}
