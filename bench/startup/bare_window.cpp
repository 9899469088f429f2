// The yardstick: a bare Qt program that shows one empty window and quits after its first paint.
#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace {
class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, qApp, &QCoreApplication::quit); }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  window.resize(162, 107);
  window.show();
  return QApplication::exec();
}
