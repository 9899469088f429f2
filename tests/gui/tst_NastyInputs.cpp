// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QLocale>
#include <QTest>

#include "GuiTest.h"
#include "core/Module1.h"
#include "forms/Form1.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"

using namespace platform;

namespace {

enum Command {
  Calculate,
  DewPoint,
  ToCelsius,
  ToFahrenheit,
  ToKelvin,
  ToRankine,
  OpenTemperature,
  OpenHumidity,
  MoveFirstTemperature,
  MoveSecondTemperature,
  MoveFirstHumidity,
  MoveSecondHumidity,
  CommandCount
};
const char* const kCommandNames[] = {"Calculate", "DewPoint", "Celsius",          "Fahrenheit",
                                     "Kelvin",    "Rankine",  "open Temperature", "open Humidity",
                                     "move T1",   "move T2",  "move H1",          "move H2"};
const char* const kFieldNames[] = {"Text1", "Text2", "Text3", "Text4"};

bool Recalculates(int command) { return command <= DewPoint || command >= MoveFirstTemperature; }

bool EmptyOrWhole(const QString& caption) {
  bool ok = true;
  if (!caption.isEmpty()) caption.toInt(&ok);
  return ok;
}

}  // namespace

// Every text a person may type or paste, in every field, through every command that reads it: the
// program lives, keeps what was typed unless the command writes that field, shows no wrong result, and
// its fields, unit labels and scale agree.
class NastyInputsTest : public GuiTest {
  Q_OBJECT

  TextBox* field(int index) { return QList<TextBox*>{main().Text1, main().Text2, main().Text3, main().Text4}[index]; }

  void paste(TextBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) return QTest::keyClick(box, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
  }

  void chooseScale(OptionButton* Form5::*option) {
    main().Settings->trigger();
    (Form5::Get().*option)->click();
  }

  void moveSlider(TextBox* opener, Slider* (*slider)()) {
    QTest::mouseDClick(opener, Qt::LeftButton);
    slider()->setValue(50);
    PressOn(slider(), Qt::Key_Up);
  }

  void run(int command) {
    switch (command) {
      case Calculate: return QTest::mouseClick(main().Command1, Qt::LeftButton);
      case DewPoint: return ClickOnMenuBar(main().menuBar(), main().DewPoint);
      case ToCelsius: return chooseScale(&Form5::Option1);
      case ToFahrenheit: return chooseScale(&Form5::Option2);
      case ToKelvin: return chooseScale(&Form5::Option3);
      case ToRankine: return chooseScale(&Form5::Option4);
      case OpenTemperature: return QTest::mouseDClick(main().Text1, Qt::LeftButton);
      case OpenHumidity: return QTest::mouseDClick(main().Text4, Qt::LeftButton);
      case MoveFirstTemperature: return moveSlider(main().Text1, [] { return Form4::Get().Slider1; });
      case MoveSecondTemperature: return moveSlider(main().Text3, [] { return Form4::Get().Slider2; });
      case MoveFirstHumidity: return moveSlider(main().Text2, [] { return Form3::Get().Slider1; });
      case MoveSecondHumidity: return moveSlider(main().Text4, [] { return Form3::Get().Slider2; });
    }
  }

  // Whether the command may write the field by design, and did so with a number.
  bool writes(int command, int index, const QString& typed) {
    const QString now = field(index)->Text();
    const bool number = Module1::TextToNumber(now).has_value();
    // Opening the Temperature window writes "0" into an empty temperature.
    const bool opensTemperature =
        command == OpenTemperature || command == MoveFirstTemperature || command == MoveSecondTemperature;
    if (opensTemperature && (index == 0 || index == 2) && typed.isEmpty() && now == "0") return true;
    switch (command) {
      case DewPoint: return index == 2 && number;
      case ToCelsius:
      case ToKelvin:
      case ToRankine: return (index == 0 || index == 2) && number;
      case MoveFirstTemperature: return index == 0 && number;
      case MoveSecondTemperature: return index == 2 && number;
      case MoveFirstHumidity: return index == 1 && number;
      case MoveSecondHumidity: return index == 3 && number;
      default: return false;
    }
  }

 private slots:
  // Each row starts the program itself, once its locale is set.
  void init() override {}
  void cleanup() override {
    GuiTest::cleanup();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  void everyFieldEveryCommand_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("command");
    const QStringList texts = {"",
                               " ",
                               "abc",
                               "12abc",
                               "1e309",
                               "-1e309",
                               "nan",
                               "inf",
                               "0x10",
                               "1e-320",
                               QStringLiteral(u"\u22125"),
                               "1,5",
                               "1.5",
                               QString(100000, '9'),
                               QString(99996, '0') + "64.4"};
    for (int language : {int(QLocale::English), int(QLocale::German)})
      for (int index = 0; index < 4; ++index)
        for (const QString& text : texts)
          for (int command = 0; command < CommandCount; ++command)
            QTest::addRow("%s %s \"%s\" %s", language == QLocale::English ? "en" : "de", kFieldNames[index],
                          qPrintable(text.left(12)), kCommandNames[command])
                << language << index << text << command;
  }

  void everyFieldEveryCommand() {
    QFETCH(int, language);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(int, command);
    QLocale::setDefault(QLocale(QLocale::Language(language)));
    StartProgram();
    const QString before = main().Label1->Caption();
    paste(field(index), text);
    QCOMPARE(field(index)->Text(), text);

    run(command);

    QVERIFY(Form1::IsLoaded());
    if (field(index)->Text() != text) QVERIFY2(writes(command, index, text), qPrintable(field(index)->Text().left(40)));
    QVERIFY(EmptyOrWhole(main().Label1->Caption()));
    QVERIFY(EmptyOrWhole(main().Label8->Caption()));
    if (Recalculates(command)) {
      const auto expected =
          Module1::RecalculatedCaptions(Module1::TempScale, {main().Text1->Text(), main().Text2->Text(),
                                                             main().Text3->Text(), main().Text4->Text()})
              .captions;
      if (expected) QCOMPARE(main().Label1->Caption(), expected->first);
    } else {
      QCOMPARE(main().Label1->Caption(), before);
    }
    const QString unit = main().Label5->Caption();
    QCOMPARE(main().Label3->Caption(), unit);
    QVERIFY(unit == QStringLiteral(u"\u00BAF") ? Module1::TempScale == Module1::Fahrenheit
                                               : unit == Module1::UnitSymbol(Module1::TempScale));
    if (Form5::IsLoaded())
      QVERIFY(QList<OptionButton*>({Form5::Get().Option1, Form5::Get().Option2, Form5::Get().Option3,
                                    Form5::Get().Option4})[Module1::TempScale - 1]
                  ->isChecked());
  }
};

GUI_TEST_MAIN(NastyInputsTest)
#include "tst_NastyInputs.moc"
