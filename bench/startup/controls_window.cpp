// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick with the same kinds of controls as Tervane's main window and no logic: a menu bar with
// three items, four line edits, two labels, a button and a filled background picture, fixed 162 by 108;
// a window of the main window's kind, with its taskbar button (on Windows a tool window, which under Wine
// starts in half the time and memory of an ordinary one).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"

namespace {
class Client : public QWidget {
 public:
  Client() {
    picture_.fill(QColor(40, 90, 160));
    for (int i = 0; i < 4; ++i) (new QLineEdit(this))->setGeometry(3 + (i % 2) * 95, 7 + (i / 2) * 19, 46, 17);
    (new QLabel("59", this))->setGeometry(98, 26, 46, 17);
    (new QLabel("74", this))->setGeometry(98, 45, 46, 17);
    (new QPushButton("Calculate", this))->setGeometry(46, 69, 69, 17);
  }

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawPixmap(0, 0, picture_); }

 private:
  QPixmap picture_{188, 214};
};
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* bar = new QMenuBar(&window);
  bar->addMenu("View")->addAction("Always On Top");
  bar->addAction("DewPoint");
  bar->addAction("About");
  layout->setMenuBar(bar);
  layout->addWidget(new Client);
  window.setFixedSize(162, 108);
  window.setWindowFlags(platform::os::MainWindowType());
  platform::ShowInTaskbar(&window);
  window.show();
  return QApplication::exec();
}
