#include <QApplication>

#include "App.h"
#include "Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(platform::App::Title());
  Main();
  return QApplication::exec();
}
