// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <optional>

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"
#include "platform/window/WindowFrame.h"
#include "tests/gui/GuiTest.h"

using namespace platform;

namespace {

enum Window { Density, Humidity, Temperature, Settings, About };
const char* const kNames[] = {"Density", "Humidity", "Temperature", "Settings", "About"};

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished();
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// A window's frame as the X server has it: the window manager's frame window around the client, or
// nothing while the window manager has not framed it.
std::optional<QRect> FrameOnScreen(const QWidget* window) {
  const QString tree = Run("xwininfo", {"-tree", "-id", QString::number(window->winId())});
  const QRegularExpressionMatch parent = QRegularExpression("Parent window id: (0x[0-9a-f]+)").match(tree);
  if (!parent.hasMatch() || tree.contains(parent.captured(1) + " (the root window)")) return std::nullopt;
  const QString info = Run("xwininfo", {"-id", parent.captured(1)});
  const auto number = [&](const char* label) {
    return QRegularExpression(QString(label) + R"(:\s+(-?\d+))").match(info).captured(1).toInt();
  };
  return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
}

QRect CaptionOf(const QRect& frame, const QRect& client) {
  return QRect(frame.topLeft(), QSize(frame.width(), client.top() - frame.top()));
}

}  // namespace

// The secondary windows opened one after another under a real window manager, whose frames count and are
// measured on the X server: each opens where it covers no open window while the screen has room
// (TERVANE_SCREEN_HAS_ROOM), and otherwise covers no caption bar and keeps its own on the screen.
class PlacementTest : public GuiTest {
  Q_OBJECT

  Form* open(int window) {
    switch (window) {
      case Density: main().Transparency->trigger(); return &Form2::Get();
      case Humidity: QTest::mouseDClick(main().Text2, Qt::LeftButton); return &Form3::Get();
      case Temperature: QTest::mouseDClick(main().Text1, Qt::LeftButton); return &Form4::Get();
      case Settings: main().Settings->trigger(); return &Form5::Get();
      case About: main().About->trigger(); return &frmAbout::Get();
    }
    return nullptr;
  }

 private slots:
  void init() override {
    GuiTest::init();
    QVERIFY(QTest::qWaitForWindowExposed(&main()));
    QTRY_VERIFY(FrameOnScreen(&main()) && FrameMargins(&main()));
  }

  void eachOpensClearOfTheOthers_data() {
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("humidity first") << QList<int>{Humidity, Temperature, Settings, About, Density};
    QTest::newRow("about first") << QList<int>{About, Settings, Density, Temperature, Humidity};
  }
  void eachOpensClearOfTheOthers() {
    QFETCH(QList<int>, order);
    const bool room = qEnvironmentVariableIntValue("TERVANE_SCREEN_HAS_ROOM") == 1;
    const QRect screen = main().screen()->availableGeometry();
    for (int window : order) {
      Form* opened = open(window);
      // Settled: framed, and active, so that no late focus change closes the Density window.
      QVERIFY(QTest::qWaitForWindowExposed(opened));
      QTRY_VERIFY2(FrameOnScreen(opened) && FrameMargins(opened), kNames[window]);
      QVERIFY2(QTest::qWaitForWindowActive(opened), kNames[window]);
      const QRect frame = *FrameOnScreen(opened);
      const QRect caption = CaptionOf(frame, opened->geometry());
      QVERIFY2(screen.contains(room ? frame : caption), kNames[window]);
      for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == opened || !other->isVisible() || !qobject_cast<Form*>(other)) continue;
        const QRect otherFrame = FrameOnScreen(other).value_or(other->geometry());
        const QRect taken = room ? otherFrame : CaptionOf(otherFrame, other->geometry());
        QVERIFY2(!frame.intersects(taken), qPrintable(QString("%1 at %2,%3 %4x%5 covers %6")
                                                          .arg(kNames[window])
                                                          .arg(frame.x())
                                                          .arg(frame.y())
                                                          .arg(frame.width())
                                                          .arg(frame.height())
                                                          .arg(other->windowTitle())));
      }
    }
  }
};

GUI_TEST_MAIN(PlacementTest)
#include "tst_Placement.moc"
