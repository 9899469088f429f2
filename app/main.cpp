/*
 * Starts the Qt application, loads the main window and runs the event loop until it quits.
 */
#include "app/Main.h"

#include <QApplication>

#include "platform/AppInfo.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(platform::AppInfo::Title());
  Main();
  return QApplication::exec();
}
