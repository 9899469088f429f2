#include <QScreen>
#include <QTest>

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"
#include "tests/gui/GuiTest.h"

using namespace platform;

namespace {

enum Window { Density, Humidity, Temperature, Settings, About };
const char* const kNames[] = {"Density", "Humidity", "Temperature", "Settings", "About"};

bool Framed(QWidget* window) { return window->frameGeometry() != window->geometry(); }

}  // namespace

// The secondary windows opened one after another under a real window manager, whose frames count: each
// opens where it covers no open window while the screen has room (TERVANE_SCREEN_HAS_ROOM), and otherwise
// covers no caption bar and keeps its own on the screen.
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
    QTRY_VERIFY(Framed(&main()));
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
    const int caption = main().geometry().top() - main().frameGeometry().top();
    for (int window : order) {
      Form* opened = open(window);
      QVERIFY(QTest::qWaitForWindowExposed(opened));
      QTRY_VERIFY(Framed(opened));
      QTest::qWait(100);  // the window manager may still move it
      const QRect frame = opened->frameGeometry();
      QVERIFY2(screen.contains(room ? frame : QRect(frame.topLeft(), QSize(frame.width(), caption))), kNames[window]);
      for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == opened || !other->isVisible() || !qobject_cast<Form*>(other)) continue;
        const QRect taken =
            room ? other->frameGeometry()
                 : QRect(other->frameGeometry().topLeft(), QSize(other->frameGeometry().width(), caption));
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
