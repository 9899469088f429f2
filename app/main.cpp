#include <QApplication>

#include "Main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tervane"));
  QApplication::setApplicationVersion(QStringLiteral(TERVANE_VERSION));
  Main();
  return QApplication::exec();
}
