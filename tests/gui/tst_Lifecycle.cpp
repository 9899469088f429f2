// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <QTimer>

#include "GuiTest.h"
#include "ProcessResources.h"
#include "core/Module1.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"
#include "platform/desktop/WindowServices.h"

using namespace platform;

namespace {
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;  // the sanitizer holds freed memory back on purpose
#else
constexpr bool kSanitized = false;
#endif
}  // namespace

// Opens, closes and reloads the program's windows and checks that nothing stays behind and that
// the remaining windows keep working. Closing a window leaves its deletion to the event queue, so
// a test that asks what is still loaded delivers the deferred deletions itself first. Two tests
// then move a slider while the main window is gone and expect it back with its defaults; the last
// one runs the real event loop to its end.
class LifecycleTest : public GuiTest {
  Q_OBJECT

 private slots:

  void everyWindowOpensAndClosesWithoutLeftovers() {
    ProcessResources settled{};
    for (int round = 0; round < 1000; ++round) {
      // The first 200 rounds let the process settle, so growth is counted over the other 800. The
      // limit of 2048 KiB allows about 2.5 KiB a round: a leak of 3 KiB a round adds 2400 and
      // fails.
      if (round == 200) settled = MeasureProcess();
      main().Transparency->trigger();
      main().Settings->trigger();
      main().About->trigger();
      QTest::mouseDClick(main().Text1, Qt::LeftButton);
      QTest::mouseDClick(main().Text2, Qt::LeftButton);
      QCOMPARE(LeftoverWindows().size(), 6);
      for (Form* window : QList<Form*>{&Form2::Get(), &Form3::Get(), &Form4::Get(), &Form5::Get(), &frmAbout::Get()})
        window->close();
      // processEvents() alone does not deliver deferred deletions, so they are sent by type first.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();  // as the program's event loop would between commands
      QCOMPARE(LeftoverWindows(), QStringList({"Form1 Tervane"}));
    }
    const ProcessResources now = MeasureProcess();
    QVERIFY(settled.memoryKiB > 0);
    if (!kSanitized)
      QVERIFY2(now.memoryKiB - settled.memoryKiB < 2048,
               qPrintable(QString("grew by %1 KiB").arg(now.memoryKiB - settled.memoryKiB)));
    QCOMPARE(now.nativeWindows, settled.nativeWindows);
  }

  void secondaryWindowsOpenBesideTheMainWindowWithoutCovering() {
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    const QRect temperature = Form4::Get().frameGeometry();
    // beside it: on its left here, where the screen has no room on its right
    QVERIFY(!temperature.intersects(main().frameGeometry()));
    QCOMPARE(temperature.top(), main().frameGeometry().top());
    main().Settings->trigger();
    const QRect settings = Form5::Get().frameGeometry();
    QVERIFY(!settings.intersects(temperature));
    QVERIFY(!settings.intersects(main().frameGeometry()));
  }

  void aSliderReloadsAClosedMainWindowWithItsDefaults() {
    // Celsius is set before the close, so that 32 in Text1, which is 0 degrees Celsius, shows that
    // the reload went back to Fahrenheit.
    Module1::TempScale = 1;
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    main().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form1::IsLoaded());
    Form4::Get().Slider1->setValue(399);
    PressOn(Form4::Get().Slider1, Qt::Key_Down);
    QVERIFY(Form1::IsLoaded());
    QVERIFY(main().isVisible());
    QCOMPARE(main().Text1->Text(), QString("32"));  // the reloaded window is in Fahrenheit
    QCOMPARE(main().Text2->Text(), QString("75"));
  }

  void humidityAndDensityReachAReloadedMainWindow() {
    QTest::mouseDClick(main().Text2, Qt::LeftButton);
    main().Transparency->trigger();
    main().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PressOn(Form3::Get().Slider2, Qt::Key_Up);
    QCOMPARE(main().Text4->Text(), QString("96"));
    QCOMPARE(main().Text2->Text(), QString("75"));
    main().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Form2::Get().Slider1->setValue(51);
    PressOn(Form2::Get().Slider1, Qt::Key_Left);
    // The key takes the slider from 51 to 50, and half of 255 is 127.5, of which the byte holds
    // 127.
    QCOMPARE(GetLayeredWindowAttributes(main().hWnd()), BYTE(127));
  }

  void theProgramRunsUntilItsLastWindowCloses() {
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    bool stillRunning = false;
    QTimer::singleShot(0, &main(), [this] { main().close(); });
    // If exec() returned as soon as the main window closed, this would not run in time and the
    // flag would stay false. Form4 is the window that keeps the loop going.
    QTimer::singleShot(50, qApp, [&] {
      stillRunning = true;
      Form4::Get().close();
    });
    // A program that does not end fails instead of hanging: exec() then returns 1.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(stillRunning);
  }
};

GUI_TEST_MAIN(LifecycleTest)
#include "tst_Lifecycle.moc"
