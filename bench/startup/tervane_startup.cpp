// Starts Tervane as its entry point does and quits once the main window has painted for the first time.
#include <QApplication>
#include <QTimer>

#include "app/Main.h"
#include "forms/Form1.h"
#include "platform/AppInfo.h"

namespace {
class QuitAfterFirstPaint : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    return false;
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(platform::AppInfo::Title());
  Main();
  QuitAfterFirstPaint quit;
  Form1::Get().client()->installEventFilter(&quit);
  return QApplication::exec();
}
