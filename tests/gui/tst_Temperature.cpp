// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QTest>

#include "GuiTest.h"
#include "core/Module1.h"
#include "forms/Form1.h"
#include "forms/Form4.h"
#include "tests/reference/ScaleReference.h"

using namespace platform;

// Checks the temperature window, which a double click on either temperature field opens with one
// slider for each: Slider1 for Text1 and Slider2 for Text3. Positions run from 0 at the top, 100
// C, to 400 at the bottom, 0 C, a quarter degree each. Opening reads the fields in the scale of
// Module1::TempScale and sets sliders and labels; from then on a user's movement writes the field
// and the results. Setting a position from code writes nothing, so the tests finish with a key
// press where they need a movement.
class TemperatureTest : public GuiTest {
  Q_OBJECT

  Form4& window() { return Form4::Get(); }

  // Brings the slider next to a position silently, then makes the last step as the user does.
  void stepTo(Slider* slider, int position) {
    // Position 0 has no neighbour above it, so it is reached from 1 with Up; every other position
    // is reached from the one before it with Down, which raises the value.
    const bool down = position > 0;
    slider->setValue(down ? position - 1 : position + 1);
    PressOn(slider, down ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(slider->Value(), position);
  }

 private slots:

  void opensFromTheDefaults() {
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    QVERIFY(Form4::IsLoaded());
    QVERIFY(window().isVisible());
    QVERIFY(window().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(window().windowTitle(), QString("Temperature"));
    // This window writes U+00BA after its numbers, while the main window's unit labels use U+00B0.
    // They look alike, but the comparison tells them apart.
    QCOMPARE(window().Label1->Caption(), QStringLiteral(u"64.4\u00BAF"));
    QCOMPARE(window().Label3->Caption(), QStringLiteral(u"18\u00BAC"));
    QCOMPARE(window().Label4->Caption(), QStringLiteral(u"71.6\u00BAF"));
    QCOMPARE(window().Label2->Caption(), QStringLiteral(u"22\u00BAC"));
    // 64.4 F is 18 C, 82 degrees below the top, and 82 x 4 is 328; 22 C gives 78 x 4, or 312.
    QCOMPARE(window().Slider1->Value(), 328);
    QCOMPARE(window().Slider2->Value(), 312);
    QCOMPARE(main().Label1->Caption(), QString("59"));
  }

  void movementsWriteTheFieldInTheScale_data() {
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");
    QTest::newRow("fahrenheit top") << 2 << 0 << "212" << QStringLiteral(u"212\u00BAF")
                                    << QStringLiteral(u"100\u00BAC");
    QTest::newRow("fahrenheit bottom") << 2 << 400 << "32" << QStringLiteral(u"32\u00BAF")
                                       << QStringLiteral(u"0\u00BAC");
    // 311 quarter degrees are 77.75, so the slider stands at 22.25 C. The second label shows the
    // partner scale: Celsius pairs with Fahrenheit, Kelvin with Rankine.
    QTest::newRow("celsius") << 1 << 311 << "22.25" << QStringLiteral(u"22.25\u00BAC")
                             << QStringLiteral(u"72.05\u00BAF");
    QTest::newRow("kelvin") << 3 << 293 << "299.9" << QStringLiteral(u"299.9K") << QStringLiteral(u"539.82\u00BAR");
    QTest::newRow("rankine") << 4 << 400 << "491.67" << QStringLiteral(u"491.67\u00BAR") << QStringLiteral(u"273.15K");
  }
  void movementsWriteTheFieldInTheScale() {
    QFETCH(int, scale);
    QFETCH(int, position);
    // Set before the window opens and without converting the field, whose 64.4 is then read in the
    // new scale. That does not matter here, as the step overwrites it.
    Module1::TempScale = qint16(scale);
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    stepTo(window().Slider1, position);
    QTEST(main().Text1->Text(), "field");
    QTEST(window().Label1->Caption(), "below");
    QTEST(window().Slider1->Text(), "below");
    QTEST(window().Label3->Caption(), "above");
    // Moving one slider must leave the other temperature and the humidity alone.
    QCOMPARE(main().Text3->Text(), QString("71.6"));
    QCOMPARE(main().Text2->Text(), QString("75"));
    QCOMPARE(Module1::TempScale, qint16(scale));
  }

  void theResultsFollowTheSlider() {
    QTest::mouseDClick(main().Text3, Qt::LeftButton);
    stepTo(window().Slider2, 328);  // the second temperature becomes the first: 64.4
    QCOMPARE(main().Text3->Text(), QString("64.4"));
    // With both temperatures equal, the result is the first humidity itself, 75.
    QCOMPARE(main().Label1->Caption(), QString("75"));
    QCOMPARE(main().Label8->Caption(), QString("95"));
  }

  // On opening, the Rankine label carries U+00B0; after a movement it carries U+00BA, as the
  // kelvin row above expects.
  void kelvinOpensWithTheDegreeSignOfRankine() {
    Module1::TempScale = 3;
    main().Text1->setText("300");
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    QCOMPARE(window().Label1->Caption(), QString("300K"));
    QCOMPARE(window().Label3->Caption(), QStringLiteral(u"540\u00B0R"));
    // 300 K is 26.85 C, or 292.6 steps from the top, rounded to 293. That position means 299.9 K,
    // but the label keeps the field's own 300.
    QCOMPARE(window().Slider1->Value(), 293);
  }

  void anEmptyFieldBecomesZero() {
    main().Text1->setText("");
    // Opened from the other field, which shows that loading fills in the zero whichever field was
    // clicked.
    QTest::mouseDClick(main().Text3, Qt::LeftButton);
    QCOMPARE(main().Text1->Text(), QString("0"));
    QCOMPARE(window().Label1->Caption(), QStringLiteral(u"0\u00BAF"));
    QCOMPARE(window().Label3->Caption(), QStringLiteral(u"-17.78\u00BAC"));
    QCOMPARE(window().Slider1->Value(), 400);
    // The zero is written without a new calculation: 59 is still the result for 64.4.
    QCOMPARE(main().Label1->Caption(), QString("59"));
  }

  void aFieldItWritesLosesItsMark() {
    TypeInto(main().Text1, "");
    ClickOnMenuBar(main().menuBar(), main().DewPoint);
    // Makes sure the mark is there before the window opens; otherwise the last check would prove
    // nothing.
    QVERIFY(main().Text1->isFaulty());
    QTest::mouseDClick(main().Text3, Qt::LeftButton);
    QCOMPARE(main().Text1->Text(), QString("0"));
    QVERIFY(!main().Text1->isFaulty());
  }

  // Only the slider is held to its range; the labels and the field keep the real value. 300 F is
  // 148.89 C, above the top, so the position is 0. Unreadable text goes to the bottom with a
  // question mark.
  void fieldsOutsideTheSlidersRangeOpenClamped_data() {
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("above");
    QTest::newRow("below freezing") << "14" << 400 << QStringLiteral(u"-10\u00BAC");
    QTest::newRow("above boiling") << "300" << 0 << QStringLiteral(u"148.89\u00BAC");
    QTest::newRow("not a number") << "abc" << 400 << QStringLiteral(u"?\u00BAC");
    // The limit has to apply while the position is still a double, since converting one this large
    // to int is undefined.
    QTest::newRow("huge") << "1e300" << 0 << QStringLiteral(u"5.55555555555556E+299\u00BAC");
  }
  void fieldsOutsideTheSlidersRangeOpenClamped() {
    QFETCH(QString, second);
    main().Text3->setText(second);
    QTest::mouseDClick(main().Text3, Qt::LeftButton);
    QTEST(window().Slider2->Value(), "position");
    QCOMPARE(window().Label4->Caption(), second + QStringLiteral(u"\u00BAF"));
    QTEST(window().Label2->Caption(), "above");
    QCOMPARE(main().Text3->Text(), second);
  }

  void oneWindowForBothFieldsLoadedOnce() {
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    Form4* first = &window();
    // A marker that a second load would overwrite with the temperature.
    window().Label1->setCaption("kept");
    QTest::mouseDClick(main().Text3, Qt::LeftButton);
    QCOMPARE(&window(), first);
    QCOMPARE(window().Label1->Caption(), QString("kept"));
  }

  void aDragShowsItsTipLeftOfTheThumb() {
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    Slider* slider = window().Slider1;
    // An estimate of where the thumb stands at the opening position, 328 of 400, taken over the
    // whole height.
    const QPoint thumb(slider->width() / 2, slider->height() * 328 / 400);
    QTest::mousePress(slider, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(slider, thumb - QPoint(0, 40));
    QVERIFY(slider->isDragTipVisible());
    // The tip says the temperature where the thumb stands: 100 - position x 0.25 degrees Celsius, in
    // Fahrenheit to the hundredth.
    const int position = slider->Value();
    // Dragging up lowers the position. Without this check, a press that missed the thumb could go
    // unnoticed.
    QVERIFY(position < 328);
    const auto* tip = slider->findChild<QLabel*>();
    const double fahrenheit = ConvertTemperature(Scale::Celsius, Scale::Fahrenheit, 100 - position * 0.25);
    QCOMPARE(tip->text(), QString::number(fahrenheit, 'g', 15) + QStringLiteral(u"\u00BAF"));
    QVERIFY(tip->geometry().right() < slider->mapToGlobal(QPoint(slider->width() / 2, 0)).x());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, thumb - QPoint(0, 40));
    QVERIFY(!slider->isDragTipVisible());
  }

  void theProgramSetsPositionsWithoutAScroll() {
    QTest::mouseDClick(main().Text1, Qt::LeftButton);
    window().Slider1->setValue(10);
    // Position 10 is 97.5 C, so a write would have put 207.5 here.
    QCOMPARE(main().Text1->Text(), QString("64.4"));
  }
};

GUI_TEST_MAIN(TemperatureTest)
#include "tst_Temperature.moc"
