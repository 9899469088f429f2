// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QClipboard>
#include <QLocale>
#include <QTest>

#include "GuiTest.h"
#include "SessionModel.h"
#include "forms/Form1.h"
#include "forms/Form5.h"
#include "platform/controls/Slider.h"
#include "platform/os/SystemWindows.h"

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

}  // namespace

// Every text a person may type or paste, in every field, through every command that reads it: the
// program lives, and its fields, results, unit labels and scale are those that a model of the user's
// actions works out from the formulas alone.
class NastyInputsTest : public GuiTest {
  Q_OBJECT

  TextBox* fieldAt(int index) { return QList<TextBox*>{main().Text1, main().Text2, main().Text3, main().Text4}[index]; }

  void paste(TextBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    if (text.isEmpty()) return QTest::keyClick(box, Qt::Key_Delete);
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(box, QKeySequence::Paste);
  }

  void chooseScale(Scale scale) {
    main().Settings->trigger();
    ScaleOptions()[int(scale) - 1]->click();
    model.ChooseScale(scale);
  }

  void openWindow(int field) {
    QTest::mouseDClick(fieldAt(field), Qt::LeftButton);
    model.Open(field % 2 ? Window::Humidity : Window::Temperature);
  }

  // From the middle, one step up by this system's convention.
  void moveSlider(int field) {
    openWindow(field);
    Slider* slider = SliderOfField(field);
    const int index = field % 2 ? FirstHumiditySlider + field / 2 : FirstTemperatureSlider + field / 2;
    slider->setValue(50);
    PressOn(slider, Qt::Key_Up);
    model.Slide(index, AfterKey(RangeOf(index), 50, Qt::Key_Up, Qt::NoModifier, os::CommonControlsSliderKeys()));
  }

  void run(int command) {
    switch (command) {
      case Calculate: QTest::mouseClick(main().Command1, Qt::LeftButton); return model.Recalculate();
      case DewPoint:
        ClickOnMenuBar(main().menuBar(), main().DewPoint);
        QVERIFY(model.DewPoint());
        return;
      case ToCelsius: return chooseScale(Scale::Celsius);
      case ToFahrenheit: return chooseScale(Scale::Fahrenheit);
      case ToKelvin: return chooseScale(Scale::Kelvin);
      case ToRankine: return chooseScale(Scale::Rankine);
      case OpenTemperature: return openWindow(0);
      case OpenHumidity: return openWindow(3);
      case MoveFirstTemperature: return moveSlider(0);
      case MoveSecondTemperature: return moveSlider(2);
      case MoveFirstHumidity: return moveSlider(1);
      case MoveSecondHumidity: return moveSlider(3);
    }
  }

  SessionModel model;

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
    const QStringList texts = HostileTexts();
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
    model = SessionModel::Started();
    paste(fieldAt(index), text);
    QCOMPARE(fieldAt(index)->Text(), text);
    model.fields[index] = text;

    run(command);

    QVERIFY(Form1::IsLoaded());
    for (int i = 0; i < 4; ++i) QCOMPARE(fieldAt(i)->Text(), model.fields[i]);
    QCOMPARE(main().Label1->Caption(), model.firstResult);
    QCOMPARE(main().Label8->Caption(), model.secondResult);
    const QString unit = main().Label5->Caption();
    QCOMPARE(main().Label3->Caption(), unit);
    QVERIFY(unit == UnitSymbol(model.scale) ||
            (model.scale == Scale::Fahrenheit && unit == QStringLiteral(u"\u00BAF")));
    if (Form5::IsLoaded()) QVERIFY(ScaleOptions()[int(model.scale) - 1]->isChecked());
  }
};

GUI_TEST_MAIN(NastyInputsTest)
#include "tst_NastyInputs.moc"
