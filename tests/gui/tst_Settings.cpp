// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "GuiTest.h"
#include "core/Module1.h"
#include "forms/Form1.h"
#include "forms/Form5.h"

using namespace platform;

// Drives the settings window from the main window's command and checks what a choice of scale does
// to the two temperature fields, their unit labels and Module1::TempScale, which holds 1 to 4 for
// Celsius, Fahrenheit, Kelvin and Rankine. A choice converts both fields or changes nothing. The
// expected numbers start from 64.4 and 71.6 in Fahrenheit; tests that type Celsius values click
// Option1 first, since that click would convert text typed before it.
class SettingsTest : public GuiTest {
  Q_OBJECT

  Form5& settings() { return Form5::Get(); }
  // Scales count from 1 and the list from 0, so Kelvin, scale 3, is the button at index 2.
  OptionButton* option(int scale) { return ScaleOptions()[scale - 1]; }

 private slots:

  void opensOnTheCurrentScaleAndRelabelsTheUnits() {
    main().Settings->trigger();
    QVERIFY(Form5::IsLoaded());
    QVERIFY(QTest::qWaitForWindowActive(&settings()));
    QVERIFY(settings().isVisible());
    QVERIFY(settings().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(settings().Option2->isChecked());
    QCOMPARE(main().Label5->Caption(), QStringLiteral(u"\u00B0F"));
    QCOMPARE(main().Label3->Caption(), QStringLiteral(u"\u00B0F"));
    QCOMPARE(main().Text1->Text(), QString("64.4"));
    QCOMPARE(QApplication::focusWidget(), settings().Button1);
  }

  void aChoiceConvertsBothTemperatures_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("unit");
    QTest::newRow("celsius") << 1 << "18"
                             << "22" << QStringLiteral(u"\u00B0C");
    QTest::newRow("kelvin") << 3 << "291.15"
                            << "295.15"
                            << "K";
    // Rankine is Fahrenheit shifted by 459.67: 64.4 gives 524.07 and 71.6 gives 531.27.
    QTest::newRow("rankine") << 4 << "524.07"
                             << "531.27" << QStringLiteral(u"\u00B0R");
  }
  void aChoiceConvertsBothTemperatures() {
    QFETCH(int, scale);
    main().Settings->trigger();
    QSignalSpy clicks(option(scale), &OptionButton::Click);
    QTest::mouseClick(option(scale), Qt::LeftButton, {}, QPoint(6, option(scale)->height() / 2));
    QCOMPARE(clicks.count(), 1);
    QTEST(main().Text1->Text(), "first");
    QTEST(main().Text3->Text(), "second");
    QTEST(main().Label5->Caption(), "unit");
    QTEST(main().Label3->Caption(), "unit");
    QCOMPARE(Module1::TempScale, qint16(scale));
    // The temperatures are the same in another unit, so the second field and the result must not
    // move.
    QCOMPARE(main().Text2->Text(), QString("75"));
    QCOMPARE(main().Label1->Caption(), QString("59"));
  }

  // The trailing zero is the probe: a conversion, even from Fahrenheit to itself, would write the
  // number afresh as 64.4.
  void theCurrentScaleKeepsTheFieldsAsTyped() {
    TypeInto(main().Text1, "64.40");
    main().Settings->trigger();
    QTest::mouseClick(settings().Option2, Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(main().Text1->Text(), QString("64.40"));
  }

  // Each conversion rounds to hundredths. 32.01 F is 0.0056 C, written as 0.01, and 0.01 C is
  // 32.018 F, written as 32.02.
  void thereAndBackNeedNotReturn() {
    TypeInto(main().Text1, "32.01");
    main().Settings->trigger();
    settings().Option1->click();
    QCOMPARE(main().Text1->Text(), QString("0.01"));
    settings().Option2->click();
    QCOMPARE(main().Text1->Text(), QString("32.02"));
  }

  // Empty text does not block the change as unreadable text does: the other field converts and the
  // scale moves on to 3.
  void anEmptyFieldStaysEmpty() {
    TypeInto(main().Text3, "");
    main().Settings->trigger();
    settings().Option3->click();
    QCOMPARE(main().Text1->Text(), QString("291.15"));
    QCOMPARE(main().Text3->Text(), QString());
    QCOMPARE(Module1::TempScale, qint16(3));
  }

  void anUnconvertibleFieldStopsTheWholeChange_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("not a number") << "abc"
                                  << "71.6";
    QTest::newRow("beyond the double range") << "64.4"
                                             << "1.7e308";
    QTest::newRow("both") << "x"
                          << "y";
  }
  void anUnconvertibleFieldStopsTheWholeChange() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    main().Settings->trigger();
    settings().Option1->click();
    TypeInto(main().Text1, first);
    TypeInto(main().Text3, second);
    // Celsius to Rankine multiplies by 1.8: 1.7e308 leaves the double range
    QTest::mouseClick(settings().Option4, Qt::LeftButton, {}, QPoint(6, 8));
    // Neither field may be written until both are known to convert. In the second row 64.4 alone
    // would become 607.59 Rankine, yet it has to stay.
    QCOMPARE(main().Text1->Text(), first);
    QCOMPARE(main().Text3->Text(), second);
    QCOMPARE(Module1::TempScale, qint16(1));
    QCOMPARE(main().Label5->Caption(), QStringLiteral(u"\u00B0C"));
    QVERIFY(settings().Option1->isChecked());
    QVERIFY(!settings().Option4->isChecked());
    // 64.4 and 71.6 are the only convertible entries in the rows, so each comparison also says
    // whether that field should carry the mark.
    QCOMPARE(main().Text1->isFaulty(), first != "64.4");
    QCOMPARE(main().Text3->isFaulty(), second != "71.6");
  }

  void okAndTheCloseBoxLabelTheUnitsAndClose() {
    main().Settings->trigger();
    settings().Option1->click();
    main().Label5->setCaption("stale");
    QTest::mouseClick(settings().Button1, Qt::LeftButton);
    QCOMPARE(main().Label5->Caption(), QStringLiteral(u"\u00B0C"));
    QVERIFY(!Form5::IsLoaded());
    main().Settings->trigger();
    // Set after the window has opened, so that only closing it can put the unit back.
    main().Label3->setCaption("stale");
    settings().close();
    QCOMPARE(main().Label3->Caption(), QStringLiteral(u"\u00B0C"));
    QVERIFY(!Form5::IsLoaded());
  }

  void aSecondCommandOnlyBringsTheWindowForward() {
    main().Settings->trigger();
    Form5* first = &settings();
    settings().Option1->click();
    // A marker: loading the window again would overwrite it with the unit.
    main().Label5->setCaption("untouched");
    main().Settings->trigger();
    QCOMPARE(&settings(), first);
    QCOMPARE(main().Label5->Caption(), QString("untouched"));
  }

  void aChoiceAfterTheMainWindowClosedConvertsItsDefaults() {
    main().Settings->trigger();
    settings().Option1->click();
    TypeInto(main().Text1, "30");
    main().close();
    QVERIFY(!Form1::IsLoaded());
    // The choice itself has to load the main window again. The typed 30 is gone with the old one:
    // it would give 303.15, while the default 64.4 F gives 291.15.
    settings().Option3->click();
    QVERIFY(Form1::IsLoaded());
    QVERIFY(main().isVisible());
    QCOMPARE(main().Text1->Text(), QString("291.15"));
    QCOMPARE(main().Label5->Caption(), QString("K"));
    QCOMPARE(Module1::TempScale, qint16(3));
  }
};

GUI_TEST_MAIN(SettingsTest)
#include "tst_Settings.moc"
