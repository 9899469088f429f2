// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QTest>

#include "GuiTest.h"
#include "SliderConvention.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

// Triggers the Transparency command, moves its slider with keys and the mouse, and reads the
// outcome from the main window's extended style and alpha byte. The slider fades the main window,
// not the one it sits in. Opening puts the slider at 100 and leaves the opacity alone, so the two
// need not agree until the slider moves. One test also crosses opacity with the top-most band and
// a reload of the main window.
class DensityTest : public GuiTest {
  Q_OBJECT

  Form2& window() { return Form2::Get(); }
  // Empty while the main window is not layered, a different state from being layered at 255.
  // Checks that need a plain int turn empty into -1, which no alpha byte can be.
  std::optional<int> opacity() {
    const auto alpha = GetLayeredWindowAttributes(main().hWnd());
    return alpha ? std::optional<int>(*alpha) : std::nullopt;
  }

 private slots:

  void opensAtTheRightEndLeavingTheOpacity() {
    main().Transparency->trigger();
    QVERIFY(window().isVisible());
    QCOMPARE(window().windowTitle(), QString("Transparency"));
    QCOMPARE(window().Slider1->Value(), 100);
    QCOMPARE(opacity(), std::nullopt);
    QCOMPARE(GetWindowLongA(main().hWnd(), GWL_EXSTYLE) & WS_EX_LAYERED, 0);
  }

  void eachPositionSetsTheOpacityByte_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("byte");
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("1") << 1 << 3;
    // A position scales by 2.55, and four rows fall on a half: 25.5 gives 26, 76.5 gives 76, 127.5
    // gives 127 and 178.5 gives 178. Truncating fails the first, rounding halves up the second,
    // and exact half to even the third, where it gives 128.
    QTest::newRow("10") << 10 << 26;
    QTest::newRow("30") << 30 << 76;
    QTest::newRow("40") << 40 << 102;
    QTest::newRow("50") << 50 << 127;
    QTest::newRow("70") << 70 << 178;
    QTest::newRow("100") << 100 << 255;
  }
  void eachPositionSetsTheOpacityByte() {
    QFETCH(int, position);
    main().Transparency->trigger();
    const bool fromAbove = position < 100;
    // Starts one step away so that a single arrow key lands on the position: 40 is reached from 41
    // by Left. 100 has nothing above it, so it is reached from 99 by Right.
    window().Slider1->setValue(fromAbove ? position + 1 : position - 1);
    PressOn(window().Slider1, fromAbove ? Qt::Key_Left : Qt::Key_Right);
    QCOMPARE(window().Slider1->Value(), position);
    QTEST(opacity().value_or(-1), "byte");
    QCOMPARE(window().Slider1->Text(), QString::number(position) + "%");
    QVERIFY(GetWindowLongA(main().hWnd(), GWL_EXSTYLE) & WS_EX_LAYERED);
  }

  void arrowsMoveOneAndPagesFive() {
    main().Transparency->trigger();
    // The page key towards the left end: PageUp on Windows, PageDown in the toolkit.
    PressOn(window().Slider1, kCommonControlsSlider ? Qt::Key_PageUp : Qt::Key_PageDown);
    QCOMPARE(window().Slider1->Value(), 95);
    QCOMPARE(opacity(), 242);
    PressOn(window().Slider1, Qt::Key_Left);
    QCOMPARE(window().Slider1->Value(), 94);
    QCOMPARE(opacity(), 240);
  }

  void aDragShowsItsTipBelowTheThumb() {
    main().Transparency->trigger();
    Slider* slider = window().Slider1;
    // At 100 the thumb is at the right end, so the press must land just inside that edge to take
    // hold of it.
    const QPoint end(slider->width() - 4, slider->height() / 2);
    QTest::mousePress(slider, Qt::LeftButton, {}, end);
    QTest::mouseMove(slider, QPoint(slider->width() / 2, slider->height() / 2));
    QVERIFY(slider->isDragTipVisible());
    const auto* tip = slider->findChild<QLabel*>();
    QCOMPARE(tip->text(), slider->Text());
    QVERIFY(tip->geometry().top() > slider->mapToGlobal(QPoint(0, slider->height() / 2)).y());
    // The exact position under the middle is left open; the text must agree with it, and the
    // opacity must be set while the button is still down.
    QVERIFY(slider->Value() < 100);
    QCOMPARE(slider->Text(), QString::number(slider->Value()) + "%");
    QCOMPARE(opacity().has_value(), true);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, slider->height() / 2));
    QVERIFY(!slider->isDragTipVisible());
  }

  // Opacity and the top-most band crossed in every order, and across a reload of the main window: after every
  // step a layered main window has the opacity last set, and the check mark and the band are as the steps
  // left them, read back where the window system keeps them.
  void aLayeredWindowAlwaysHasItsOpacity_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("50, 100, on top off and on") << QStringList{"50", "100", "top", "top"};
    QTest::newRow("on top off, 50, on top on, 100") << QStringList{"top", "50", "top", "100"};
    QTest::newRow("0, on top off, 100, on top on") << QStringList{"0", "top", "100", "top"};
    QTest::newRow("100, on top off, reloaded, 50, on top off")
        << QStringList{"100", "top", "reload", "50", "top", "top"};
    QTest::newRow("on top off and on, never layered") << QStringList{"top", "top"};
  }
  void aLayeredWindowAlwaysHasItsOpacity() {
    QFETCH(QStringList, steps);
    const std::map<int, int> bytes{{0, 0}, {50, 127}, {100, 255}};
    int last = -1;        // the byte last set; none yet
    bool topmost = true;  // as the main window starts
    for (const QString& step : steps) {
      if (step == "top") {
        main().mnuTopmost->trigger();
        topmost = !topmost;
      } else if (step == "reload") {
        main().close();
        // Delivers pending deferred deletions now, because the checks below expect a fresh main
        // window, not layered and top-most again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        last = -1;
        topmost = true;
      } else {
        // Any other step is taken as a slider position and needs an entry in bytes, since at()
        // throws for a missing key.
        const int position = step.toInt();
        main().Transparency->trigger();
        window().Slider1->setValue(position == 100 ? 99 : position + 1);
        PressOn(window().Slider1, position == 100 ? Qt::Key_Right : Qt::Key_Left);
        last = bytes.at(position);
        window().close();
      }
      const bool layered = GetWindowLongA(main().hWnd(), GWL_EXSTYLE) & WS_EX_LAYERED;
      // Position 100 leaves the window layered with byte 255, so layered means a byte was set
      // since the last reload, not that the window looks faded.
      QVERIFY2(layered == (last >= 0), qPrintable(step));
      QVERIFY2(opacity().value_or(-1) == last,
               qPrintable(QString("after %1: opacity %2").arg(step).arg(opacity().value_or(-1))));
      QVERIFY2(main().mnuTopmost->Checked() == topmost, qPrintable(step));
      QVERIFY2(InTopmostBand(&main()) == topmost, qPrintable(step));
    }
  }

  void closesWhenTheSliderLosesTheFocus() {
    main().Transparency->trigger();
    QVERIFY(QTest::qWaitForWindowActive(&window()));
    QCOMPARE(QApplication::focusWidget(), window().Slider1);
    window().Slider1->setValue(41);
    PressOn(window().Slider1, Qt::Key_Left);
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    main().Text1->setFocus();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Form2::IsLoaded());
    QCOMPARE(opacity(), 102);
    main().Transparency->trigger();
    // The reopened slider starts at 100 and does not read back the 102 that position 40 left on
    // the main window.
    QCOMPARE(window().Slider1->Value(), 100);
    QCOMPARE(opacity(), 102);
  }
};

GUI_TEST_MAIN(DensityTest)
#include "tst_Density.moc"
