#include <QApplication>

#include "platform/AppInfo.h"
#include "app/Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(platform::AppInfo::Title());
  Main();
  return QApplication::exec();
}
