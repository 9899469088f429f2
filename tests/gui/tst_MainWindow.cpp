// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "GuiTest.h"
#include "app/Main.h"
#include "core/Module1.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

// Checks the main window from the outside: each test types into its fields, clicks its button or
// menus, and reads the captions, marks and tool tips that result. The tests count on starting from
// a freshly loaded window with its default values, and several compare against those defaults to
// show that a command left something alone. Table-driven tests take their inputs and expected
// outputs from the matching _data slot. The later tests cover the window's place on top of others,
// start-up when control registration fails, and the end of the program.
class MainWindowTest : public GuiTest {
  Q_OBJECT

 private slots:

  // The default temperatures are 18 and 22 degrees Celsius written in Fahrenheit: 18 x 1.8 + 32 =
  // 64.4 and 22 x 1.8 + 32 = 71.6. Label1 and Label8 scale the humidities 75 and 95 by the same
  // factor, about 0.78, and round to whole numbers: 59 and 74.
  void startsWithTheDefaultsInFahrenheit() {
    QVERIFY(main().isVisible());
    QCOMPARE(main().windowTitle(), QString("Tervane"));
    QCOMPARE(main().Text1->Text(), QString("64.4"));
    QCOMPARE(main().Text3->Text(), QString("71.6"));
    QCOMPARE(main().Text2->Text(), QString("75"));
    QCOMPARE(main().Text4->Text(), QString("95"));
    QCOMPARE(main().Label1->Caption(), QString("59"));
    QCOMPARE(main().Label8->Caption(), QString("74"));
    QCOMPARE(Module1::TempScale, qint16(2));
    // Two look-alike characters are expected here: the unit in Module1 has the degree sign U+00B0,
    // the labels have the ordinal sign U+00BA. Writing one for the other fails the comparison
    // although the screen looks the same.
    QCOMPARE(Module1::TempUnit, QStringLiteral(u"\u00B0F"));
    QCOMPARE(main().Label5->Caption(), QStringLiteral(u"\u00BAF"));
    QCOMPARE(main().Label3->Caption(), QStringLiteral(u"\u00BAF"));
    QVERIFY(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(main().mnuTopmost->Checked());
    QVERIFY(!main().windowIcon().isNull());
    // Start-up pays for no window that is not open.
    QVERIFY(!Form2::IsLoaded() && !Form3::IsLoaded() && !Form4::IsLoaded() && !Form5::IsLoaded());
    QVERIFY(!frmAbout::IsLoaded());
  }

  void layoutFollowsTheDesignInTwips() {
    // The design in twips, 15 to a pixel on a screen of 96 dots per inch, rounded: client area 2430 x 1335,
    // Text1 at (49, 98) 693 x 252, Label8 at (1470, 680) 693 x 252, Command1 at (686, 1029) 1036 x 252, the
    // client area's corner at (7905, 2790) on the screen.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    // 2430 / 15 = 162 and 1335 / 15 = 89 come out even; the control positions do not and go to the
    // nearest pixel, so Text1 at 49 and 98 twips lands on 3 (from 3.27) and 7 (from 6.53). On a
    // screen with another density these numbers would not hold, hence the check before them.
    QCOMPARE(main().client()->size(), QSize(162, 89));
    QCOMPARE(main().Text1->geometry(), QRect(3, 7, 46, 17));
    QCOMPARE(main().Label8->geometry(), QRect(98, 45, 46, 17));
    QCOMPARE(main().Command1->geometry(), QRect(46, 69, 69, 17));
    QCOMPARE(main().client()->mapToGlobal(QPoint(0, 0)), QPoint(527, 186));
    QCOMPARE(main().Label1->palette().color(QPalette::Window), QColor(255, 255, 192));
    // Masked, because the label's alignment may carry a vertical flag as well.
    QCOMPARE(main().Label1->alignment() & Qt::AlignRight, Qt::AlignRight);
    QCOMPARE(main().Label3->font().family(), QString("Arial"));
    QCOMPARE(main().View->actions().size(), 3);
    QCOMPARE(main().menuBar()->actions().size(), 3);
  }

  void fieldsAndLabelsSpeakToScreenReaders() {
    QCOMPARE(main().Text1->accessibleName(), QString("First temperature"));
    QCOMPARE(main().Text4->accessibleName(), QString("Second humidity"));
    QCOMPARE(main().Text2->toolTip(), QString("Double click for controls"));
    QVERIFY(main().Label1->accessibleName().isEmpty());
    QVERIFY(!main().Label1->accessibleDescription().isEmpty());
  }

  void tabVisitsTheFieldsThenTheButton() {
    main().activateWindow();
    // Without an active window there is no focus widget to send the Tab key to.
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    main().Text1->setFocus();
    // The order goes by kind, not by number: both temperatures, Text1 and Text3, come before both
    // humidities, Text2 and Text4.
    const QList<QWidget*> order = {main().Text3, main().Text2, main().Text4, main().Command1};
    for (QWidget* next : order) {
      // The key goes to whichever widget has the focus now, so each step starts from where the
      // previous one ended.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
  }

  // An empty field is no fault for Calculate: it leaves no mark and the result is 0. A text that
  // is not a number blanks only the results that need it, so "abc" as first humidity blanks Label1
  // and leaves 181 in Label8, while an unreadable first temperature blanks both. A result too
  // large to show blanks the labels without marking a field, since each field could be read.
  void calculateRecomputesAfterEdits_data() {
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("h1");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("h2");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r2");
    QTest::addColumn<QString>("mark1");  // what the mark on Text1 says, if any
    QTest::addColumn<QString>("mark2");  // on Text2
    QTest::addColumn<QString>("why1");   // why Label1 is blank, if it is
    QTest::addColumn<QString>("why2");   // Label8
    const QString needs = "No result: a field it needs cannot be read";
    const QString tooLarge = "No result: too large for a whole number";
    struct Row {
      const char* name;
      QString t1, h1, t2, h2, r1, r2, mark1, mark2, why1, why2;
    };
    const Row rows[] = {
        {"equal temperatures", "68", "50", "68", "95", "50", "95", "", "", "", ""},
        {"colder", "68", "50", "50", "95", "95", "181", "", "", "", ""},
        {"empty humidity", "68", "", "50", "0", "0", "0", "", "", "", ""},
        {"empty first temperature", "", "50", "50", "95", "0", "0", "", "", "", ""},
        {"not a number", "68", "abc", "50", "95", "", "181", "", "Not a number", needs, ""},
        {"too large a temperature", "1e309", "50", "50", "95", "", "", "Too large a number for the calculation", "",
         needs, needs},
        {"too large a result", "68", "50", "-300", "95", "", "", "", "", tooLarge, tooLarge},
    };
    for (const Row& r : rows)
      QTest::newRow(r.name) << r.t1 << r.h1 << r.t2 << r.h2 << r.r1 << r.r2 << r.mark1 << r.mark2 << r.why1 << r.why2;
  }
  // The columns do not follow the field numbers: h1 goes into Text2 and t2 into Text3. The
  // expected values need no QFETCH, because QTEST looks up the named column of the current row
  // itself.
  void calculateRecomputesAfterEdits() {
    QFETCH(QString, t1);
    QFETCH(QString, h1);
    QFETCH(QString, t2);
    QFETCH(QString, h2);
    TypeInto(main().Text1, t1);
    TypeInto(main().Text2, h1);
    TypeInto(main().Text3, t2);
    TypeInto(main().Text4, h2);
    QTest::mouseClick(main().Command1, Qt::LeftButton);
    QTEST(main().Label1->Caption(), "r1");
    QTEST(main().Label8->Caption(), "r2");
    // Calculate must leave what the user typed as it was, even where it marks the field.
    QCOMPARE(main().Text1->Text(), t1);
    QCOMPARE(main().Text2->Text(), h1);
    QTEST(main().Text1->fault(), "mark1");
    QTEST(main().Text2->fault(), "mark2");
    QTEST(main().Label1->toolTip(), "why1");
    QTEST(main().Label8->toolTip(), "why2");
  }

  // A mark and a blank result say what is wrong in their tool tips and to screen readers.
  void marksAndBlankResultsSayWhy() {
    // 1e400 is past the largest double, about 1.8e308, so the text is a number in form but cannot
    // be calculated with.
    TypeInto(main().Text2, "1e400");
    QTest::mouseClick(main().Command1, Qt::LeftButton);
    const QString why = "Too large a number for the calculation";
    // The fault goes in front of the field's usual hint and does not replace it, so the tool tip
    // and the description still tell how to open the controls.
    QCOMPARE(main().Text2->toolTip(), why + ". Double click for controls");
    QCOMPARE(main().Text2->accessibleDescription(), why + ". F4 opens the Relative Humidity window");
    QCOMPARE(main().Label1->accessibleDescription(),
             "First humidity at the second temperature. No result: a field it needs cannot be read");
    TypeInto(main().Text2, "50");
    QTest::mouseClick(main().Command1, Qt::LeftButton);
    QCOMPARE(main().Label1->toolTip(), QString());
    QCOMPARE(main().Label1->accessibleDescription(), QString("First humidity at the second temperature"));
    QCOMPARE(main().Text2->accessibleDescription(), QString("F4 opens the Relative Humidity window"));
  }

  // With 71.6 still in Text3, a humidity of 10 would turn Label1 into 8. That it stays at 59 shows
  // that Calculate left the old results standing.
  void anEmptySecondTemperatureKeepsTheResults() {
    TypeInto(main().Text3, "");
    TypeInto(main().Text2, "10");
    QTest::mouseClick(main().Command1, Qt::LeftButton);
    QCOMPARE(main().Label1->Caption(), QString("59"));
    QCOMPARE(main().Label8->Caption(), QString("74"));
  }

  void aFaultMarkGoesWhenTheUserEditsTheField() {
    TypeInto(main().Text2, "x");
    QTest::mouseClick(main().Command1, Qt::LeftButton);
    QVERIFY(main().Text2->isFaulty());
    QVERIFY(main().Text2->toolTip().startsWith("Not a number"));
    // One edit is enough to remove the mark; it does not wait for the next Calculate. The tool tip
    // then falls back to the plain hint.
    QTest::keyClick(main().Text2, Qt::Key_Backspace);
    QVERIFY(!main().Text2->isFaulty());
    QCOMPARE(main().Text2->toolTip(), QString("Double click for controls"));
  }

  // At the dew point the first humidity becomes 100 by definition, and the second is scaled by the
  // same factor: with 75 and 95 that is 95 x 100 / 75 = 126.67, shown as 127. The Celsius and
  // Fahrenheit rows describe the same air: 9.27 x 1.8 + 32 = 48.69.
  void dewPointWritesTheSecondTemperature_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("h1");
    QTest::addColumn<QString>("h2");
    QTest::addColumn<QString>("t2");
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r2");
    QTest::newRow("defaults") << 2 << "64.4"
                              << "75"
                              << "95"
                              << "56.31"
                              << "100"
                              << "127";
    QTest::newRow("celsius") << 1 << "20"
                             << "50"
                             << "95"
                             << "9.27"
                             << "100"
                             << "190";
    QTest::newRow("fahrenheit") << 2 << "68"
                                << "50"
                                << "95"
                                << "48.69"
                                << "100"
                                << "190";
    // Only the first pair decides the dew point: with 10 in place of 95 the temperature stays
    // 48.69 and just Label8 changes, from 190 to 20.
    QTest::newRow("second humidity ignored") << 2 << "68"
                                             << "50"
                                             << "10"
                                             << "48.69"
                                             << "100"
                                             << "20";
    // No dew point exists for a negative humidity; the temperature written is absolute zero,
    // -459.67 degrees Fahrenheit, and the labels follow from that instead of showing 100.
    QTest::newRow("negative humidity") << 2 << "68"
                                       << "-5"
                                       << "95"
                                       << "-459.67"
                                       << "-117"
                                       << "2220";
  }
  void dewPointWritesTheSecondTemperature() {
    QFETCH(int, scale);
    // Set before the typing and straight in Module1, without the Settings window, so the texts
    // typed next are read in the row's scale.
    Module1::TempScale = qint16(scale);
    QFETCH(QString, t1);
    QFETCH(QString, h1);
    QFETCH(QString, h2);
    TypeInto(main().Text1, t1);
    TypeInto(main().Text2, h1);
    TypeInto(main().Text4, h2);
    ClickOnMenuBar(main().menuBar(), main().DewPoint);
    QTEST(main().Text3->Text(), "t2");
    QTEST(main().Label1->Caption(), "r1");
    QTEST(main().Label8->Caption(), "r2");
  }

  // Unlike Calculate, DewPoint treats an empty field as a fault and marks it "Empty". In each row
  // just one of the two fields is bad, and the other must stay unmarked.
  void dewPointLeavesTheSecondTemperatureWhenItCannotRead_data() {
    QTest::addColumn<QString>("t1");
    QTest::addColumn<QString>("h1");
    QTest::addColumn<QString>("mark1");
    QTest::addColumn<QString>("mark2");
    QTest::newRow("empty temperature") << ""
                                       << "50"
                                       << "Empty"
                                       << "";
    QTest::newRow("empty humidity") << "68"
                                    << ""
                                    << ""
                                    << "Empty";
    QTest::newRow("temperature not a number") << "warm"
                                              << "50"
                                              << "Not a number"
                                              << "";
    QTest::newRow("humidity not a number") << "68"
                                           << "50%"
                                           << ""
                                           << "Not a number";
  }
  void dewPointLeavesTheSecondTemperatureWhenItCannotRead() {
    QFETCH(QString, t1);
    QFETCH(QString, h1);
    TypeInto(main().Text1, t1);
    TypeInto(main().Text2, h1);
    ClickOnMenuBar(main().menuBar(), main().DewPoint);
    // 71.6 is the default, so finding it here means that DewPoint wrote nothing.
    QCOMPARE(main().Text3->Text(), QString("71.6"));
    QCOMPARE(main().Text1->Text(), t1);
    QCOMPARE(main().Text2->Text(), h1);
    QTEST(main().Text1->fault(), "mark1");
    QTEST(main().Text2->fault(), "mark2");
  }

  void alwaysOnTopTogglesWithoutMovingOrActivating() {
    const QPoint at = main().pos();
    // The window starts on top, so the first trigger turns that off and the second turns it on
    // again. The tick, the widget's flags, the native window's flags and the real stacking must
    // agree after each. Changing window flags through Qt's setWindowFlags hides a window, which is
    // why visibility and position are checked too.
    for (bool expected : {false, true}) {
      main().mnuTopmost->trigger();
      QCOMPARE(main().mnuTopmost->Checked(), expected);
      QCOMPARE(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
      QCOMPARE(main().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), expected);
      QCOMPARE(InTopmostBand(&main()), expected);
      QVERIFY(main().isVisible());
      QCOMPARE(main().pos(), at);
    }
  }

  // What Windows itself keeps of the main window: a tool window (its narrow caption bar) with a taskbar
  // button, in the top-most band.
  void windowsKeepsATopMostToolWindowWithATaskbarButton() {
    if (!os::Native()) QSKIP("the window system keeps these styles only where the windows are Windows' own");
    const LONG style = GetWindowLongA(main().hWnd(), GWL_EXSTYLE);
    QVERIFY(style & WS_EX_TOPMOST);
    QVERIFY(style & WS_EX_TOOLWINDOW);
    // Windows gives a tool window no taskbar button unless this style asks for one.
    QVERIFY(style & WS_EX_APPWINDOW);
    QVERIFY(!(style & WS_EX_LAYERED));
  }

  void losingTheFocusPutsTheWindowBackOnTop() {
    main().mnuTopmost->trigger();
    QVERIFY(!main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    // The window itself takes the focus first, so that moving it on to Text1 is a loss of focus
    // for the window. That puts it back on top while the menu entry stays unticked: after this the
    // flag and the tick differ.
    main().setFocus();
    main().Text1->setFocus();
    QVERIFY(main().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!main().mnuTopmost->Checked());
  }

  void aFailingControlRegistrationStillShowsTheWindow() {
    // The program is already running when the test begins, so its windows go first and Main() can
    // start it again with the failing registration.
    CloseEveryWindow();
    // The exception must not get out of InitControlClasses, which reports it as false, nor keep
    // Main() from showing a calculated window.
    const auto failing = [](const INITCOMMONCONTROLSEX*) -> BOOL { throw std::runtime_error("no library"); };
    QVERIFY(!InitControlClasses(failing));
    QVERIFY(InitControlClasses());
    Main(failing);
    QVERIFY(main().isVisible());
    QCOMPARE(main().Label1->Caption(), QString("59"));
  }

  void closingTheLastWindowEndsTheProgram() {
    QTimer::singleShot(0, &main(), [this] { main().close(); });
    // Ends the loop with 1 if closing the window did not end it with 0.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    QCOMPARE(QApplication::exec(), 0);
  }
};

GUI_TEST_MAIN(MainWindowTest)
#include "tst_MainWindow.moc"
