// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "GuiTest.h"
#include "forms/Form1.h"
#include "forms/Form3.h"

using namespace platform;

// Opens the humidity window by double-clicking a field and checks both directions: loading sets
// the sliders from the fields, and moving a slider writes its field and recalculates the main
// window. The sliders run backwards, position = 100 - humidity, so fields of 75 and 95 open at 25
// and 5. Slider1 belongs to Text2 and Slider2 to Text4, whichever field opened the window.
class HumidityTest : public GuiTest {
  Q_OBJECT

  Form3& window() { return Form3::Get(); }

 private slots:

  void opensFromTheDefaults() {
    QTest::mouseDClick(main().Text2, Qt::LeftButton);
    QVERIFY(window().isVisible());
    QCOMPARE(window().windowTitle(), QString("Relative Humidity"));
    QCOMPARE(window().Slider1->Value(), 25);
    QCOMPARE(window().Slider2->Value(), 5);
    QCOMPARE(window().Label1->Caption(), QString("75%"));
    QCOMPARE(window().Label2->Caption(), QString("95%"));
    QCOMPARE(window().font().bold(), true);
  }

  void theEndsOfTheSlider() {
    QTest::mouseDClick(main().Text2, Qt::LeftButton);
    PressOn(window().Slider1, Qt::Key_Home);
    QCOMPARE(main().Text2->Text(), QString("100"));
    QCOMPARE(window().Label1->Caption(), QString("100%"));
    PressOn(window().Slider1, Qt::Key_End);
    QCOMPARE(main().Text2->Text(), QString("0"));
    QCOMPARE(window().Label1->Caption(), QString("0%"));
  }

  void aMovementWritesItsFieldAndRecalculates() {
    QTest::mouseDClick(main().Text4, Qt::LeftButton);
    // The window was opened from Text4, yet moving Slider1 from 51 to 50 writes Text2 and leaves
    // Text4 at 95.
    window().Slider1->setValue(51);
    PressOn(window().Slider1, Qt::Key_Up);
    QCOMPARE(window().Slider1->Value(), 50);
    QCOMPARE(main().Text2->Text(), QString("50"));
    QCOMPARE(window().Label1->Caption(), QString("50%"));
    QCOMPARE(window().Slider1->Text(), QString("50%"));
    QCOMPARE(main().Label1->Caption(), QString("39"));
    QCOMPARE(main().Label8->Caption(), QString("74"));
    QCOMPARE(main().Text4->Text(), QString("95"));
  }

  void pageKeysMoveByFive() {
    QTest::mouseDClick(main().Text2, Qt::LeftButton);
    PressOn(window().Slider2, Qt::Key_PageDown);
    QCOMPARE(window().Slider2->Value(), 10);
    QCOMPARE(main().Text4->Text(), QString("90"));
  }

  void opensFromAnyField_data() {
    QTest::addColumn<QString>("humidity");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("caption");
    // 100 - 75.5 is 24.5 and goes to 24; in the next row 25.5 goes to 26. The captions round the
    // humidity itself, to 76 and 74.
    QTest::newRow("half to even, down") << "75.5" << 24 << "76%";
    QTest::newRow("half to even, up") << "74.5" << 26 << "74%";
    QTest::newRow("empty") << "" << 100 << "0%";
    // The position is held within 0 to 100, here from -50, while the caption shows the number as
    // it is.
    QTest::newRow("above 100") << "150" << 0 << "150%";
    QTest::newRow("below 0") << "-20" << 100 << "-20%";
    QTest::newRow("not a number") << "damp" << 100 << "?%";
  }
  void opensFromAnyField() {
    QFETCH(QString, humidity);
    main().Text2->setText(humidity);
    QTest::mouseDClick(main().Text2, Qt::LeftButton);
    QTEST(window().Slider1->Value(), "position");
    QTEST(window().Label1->Caption(), "caption");
    // Loading leaves the field's text as typed. Only the row that is not a number is marked
    // faulty; the empty one counts as 0.
    QCOMPARE(main().Text2->Text(), humidity);
    QCOMPARE(main().Text2->isFaulty(), humidity == "damp");
  }

  void oneWindowForBothFieldsLoadedOnce() {
    QTest::mouseDClick(main().Text2, Qt::LeftButton);
    Form3* first = &window();
    main().Text4->setText("10");
    QTest::mouseDClick(main().Text4, Qt::LeftButton);
    QCOMPARE(&window(), first);
    // Still 5, from the 95 read on loading; reading the field again would give 100 - 10 = 90.
    QCOMPARE(window().Slider2->Value(), 5);
  }
};

GUI_TEST_MAIN(HumidityTest)
#include "tst_Humidity.moc"
