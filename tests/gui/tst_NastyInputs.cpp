// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <QTest>

#include "GuiTest.h"
#include "SessionDriver.h"

namespace {

const char* const kFieldNames[] = {"Text1", "Text2", "Text3", "Text4"};

// What a user does next with a field just filled: each command that reads it, by its usual route.
struct Command {
  const char* name;
  std::vector<Action> actions;
};

std::vector<Command> Commands() {
  const auto toScale = [](Scale scale) {
    return std::vector<Action>{Do(Kind::Open, int(Window::Settings)), Do(Kind::Scale, int(scale) - 1)};
  };
  const auto slideUp = [](int field, int slider) {
    return std::vector<Action>{OpenFrom(field, ByDoubleClick), SlideByKey(slider, 0, Bare)};
  };
  return {{"Calculate", {Do(Kind::Calculate)}},
          {"Enter on Calculate", {Do(Kind::CalculateByEnter)}},
          {"DewPoint", {Do(Kind::DewPoint)}},
          {"Celsius", toScale(Scale::Celsius)},
          {"Fahrenheit", toScale(Scale::Fahrenheit)},
          {"Kelvin", toScale(Scale::Kelvin)},
          {"Rankine", toScale(Scale::Rankine)},
          {"open Temperature", {OpenFrom(0, ByDoubleClick)}},
          {"open Humidity by Shift+F10", {OpenFrom(3, ByShiftF10)}},
          {"move T1", slideUp(0, FirstTemperatureSlider)},
          {"move T2", slideUp(2, SecondTemperatureSlider)},
          {"move H1", slideUp(1, FirstHumiditySlider)},
          {"move H2", slideUp(3, SecondHumiditySlider)}};
}

}  // namespace

// Every text a person may type or paste, in every field, through every command that reads it: the
// program lives, and everything it shows is what a model of the user's actions works out from the
// formulas alone. Each row is a user's script, replayed through the one session driver.
class NastyInputsTest : public GuiTest {
  Q_OBJECT

 private slots:
  // Each row starts the program itself, once its locale is set.
  void init() override {}
  void cleanup() override {
    GuiTest::cleanup();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  void everyFieldEveryCommand_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<std::vector<Action>>("actions");
    const QStringList texts = HostileTexts();
    for (int language : {int(QLocale::English), int(QLocale::German)})
      for (int field = 0; field < 4; ++field)
        for (const QString& text : texts)
          for (const Command& command : Commands()) {
            std::vector<Action> actions{TypeText(field, text)};
            actions.insert(actions.end(), command.actions.begin(), command.actions.end());
            QTest::addRow("%s %s \"%s\" %s", language == QLocale::English ? "en" : "de", kFieldNames[field],
                          qPrintable(text.left(12)), command.name)
                << language << actions;
          }
  }

  void everyFieldEveryCommand() {
    QFETCH(int, language);
    QFETCH(std::vector<Action>, actions);
    SessionDriver driver{QLocale(QLocale::Language(language))};
    const auto fault = driver.Replay(actions);
    QVERIFY2(!fault, qPrintable(fault.value_or(QString()) + "\nin: " + Script(actions)));
  }
};

GUI_TEST_MAIN(NastyInputsTest)
#include "tst_NastyInputs.moc"
