// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QSignalSpy>
#include <QTest>

#include "GuiTest.h"
#include "SessionModel.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"

using namespace platform;

namespace {

enum Input { Left, Right, Up, Down, PageUp, PageDown, Home, End, WheelUp, WheelDown, InputCount };
const char* const kInputNames[] = {"Left",     "Right", "Up",  "Down",     "PageUp",
                                   "PageDown", "Home",  "End", "wheel up", "wheel down"};
const Qt::Key kKeys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};

enum Which { Density, FirstHumidity, SecondHumidity, FirstTemperature, SecondTemperature, WhichCount };
const char* const kSliderNames[] = {"Density", "Humidity 1", "Humidity 2", "Temperature 1", "Temperature 2"};

void Give(Slider* slider, Input input) {
  if (input < WheelUp) return QTest::keyClick(slider, kKeys[input]);
  TurnWheel(slider, input == WheelUp);
}

// What the user sees of the program, but for the slider itself.
QStringList Snapshot(Form1& main) {
  const auto alpha = GetLayeredWindowAttributes(main.hWnd());
  return {main.Text1->Text(),
          main.Text2->Text(),
          main.Text3->Text(),
          main.Text4->Text(),
          main.Label1->Caption(),
          main.Label8->Caption(),
          alpha ? QString::number(*alpha) : "opaque"};
}

}  // namespace

// Every key and wheel turn at each end of every slider: Scroll comes once when the thumb moves and never
// when it stays, and nothing is written then.
class SliderEndsTest : public GuiTest {
  Q_OBJECT

  Slider* open(int which) {
    switch (which) {
      case Density: main().Transparency->trigger(); return Form2::Get().Slider1;
      case FirstHumidity: return openFor(1);
      case SecondHumidity: return openFor(3);
      case FirstTemperature: return openFor(0);
      case SecondTemperature: return openFor(2);
    }
    return nullptr;
  }
  Slider* openFor(int field) {
    QTest::mouseDClick(QList<TextBox*>{main().Text1, main().Text2, main().Text3, main().Text4}[field], Qt::LeftButton);
    return SliderOfField(field);
  }

  void check(Slider* slider, int input) {
    const int before = slider->Value();
    const QStringList seen = Snapshot(main());
    QSignalSpy scrolls(slider, &Slider::Scroll);
    Give(slider, Input(input));
    const bool moved = slider->Value() != before;
    QCOMPARE(scrolls.count(), moved ? 1 : 0);
    if (!moved) QCOMPARE(Snapshot(main()), seen);
  }

 private slots:
  void eachInputAtEachEnd_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("atMaximum");
    QTest::addColumn<int>("input");
    for (int which = 0; which < WhichCount; ++which)
      for (bool atMaximum : {false, true})
        for (int input = 0; input < InputCount; ++input)
          QTest::addRow("%s at %s, %s", kSliderNames[which], atMaximum ? "maximum" : "minimum", kInputNames[input])
              << which << atMaximum << input;
  }
  void eachInputAtEachEnd() {
    QFETCH(int, which);
    QFETCH(bool, atMaximum);
    QFETCH(int, input);
    Slider* slider = open(which);
    slider->setValue(atMaximum ? slider->maximum() : slider->minimum());
    check(slider, input);
  }

  // Each key moves a slider from its middle as this system's slider does (SliderConvention): bare, from the
  // keypad (NumLock off), with Shift, Ctrl, Alt, Ctrl+Alt (AltGr) or Ctrl+Shift held; with NumLock on the
  // keypad types digits.
  void keysMoveAsOnThisSystem_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const struct {
      const char* name;
      Qt::KeyboardModifiers modifiers;
    } holds[] = {{"", Qt::NoModifier},
                 {"keypad ", Qt::KeypadModifier},
                 {"Shift+", Qt::ShiftModifier},
                 {"Ctrl+", Qt::ControlModifier},
                 {"Shift+keypad ", Qt::ShiftModifier | Qt::KeypadModifier},
                 {"Alt+", Qt::AltModifier},
                 {"Ctrl+Alt+ (AltGr) ", Qt::ControlModifier | Qt::AltModifier},
                 {"Ctrl+Shift+", Qt::ControlModifier | Qt::ShiftModifier}};
    for (Qt::Key key : kKeys)
      for (int which : {int(Density), int(FirstHumidity), int(FirstTemperature)}) {
        const QByteArray name = QKeySequence(key).toString().toLatin1();
        for (const auto& hold : holds)
          QTest::addRow("%s, %s%s", kSliderNames[which], hold.name, name.constData())
              << which << int(key) << int(hold.modifiers);
        QTest::addRow("%s, keypad %s with NumLock on", kSliderNames[which], name.constData())
            << which << int(WithNumLockOn(key)) << int(Qt::KeypadModifier);
      }
  }
  void keysMoveAsOnThisSystem() {
    QFETCH(int, which);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Slider* slider = open(which);
    const int middle = (slider->minimum() + slider->maximum()) / 2;
    slider->setValue(middle);
    QSignalSpy scrolls(slider, &Slider::Scroll);
    QTest::keyClick(slider, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const int expected =
        AfterKey(RangeOf(which), middle, Qt::Key(key), Qt::KeyboardModifiers(modifiers), kCommonControlsSlider);
    QCOMPARE(slider->Value(), expected);
    QCOMPARE(scrolls.count(), expected != middle ? 1 : 0);
  }

  // A notch of the wheel, bare and with Ctrl or Shift, from each slider's middle.
  void wheelMovesAsOnThisSystem_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("modifiers");
    const struct {
      const char* name;
      Qt::KeyboardModifiers modifiers;
    } holds[] = {{"", Qt::NoModifier}, {"Ctrl+", Qt::ControlModifier}, {"Shift+", Qt::ShiftModifier}};
    for (int which : {int(Density), int(FirstHumidity), int(FirstTemperature)})
      for (bool up : {true, false})
        for (const auto& hold : holds)
          QTest::addRow("%s, %swheel %s", kSliderNames[which], hold.name, up ? "up" : "down")
              << which << up << int(hold.modifiers);
  }
  void wheelMovesAsOnThisSystem() {
    QFETCH(int, which);
    QFETCH(bool, up);
    QFETCH(int, modifiers);
    Slider* slider = open(which);
    const int middle = (slider->minimum() + slider->maximum()) / 2;
    slider->setValue(middle);
    TurnWheel(slider, up, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(slider->Value(), AfterWheel(RangeOf(which), middle, up, Qt::KeyboardModifiers(modifiers)));
  }

  // The end the windows open onto: a temperature held at the bottom by the cap, an empty humidity, the
  // opacity slider at full.
  void endsAsTheWindowsOpen_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("input");
    QTest::newRow("14 F, Down") << int(FirstTemperature) << "14" << int(Down);
    QTest::newRow("14 F, wheel down") << int(FirstTemperature) << "14" << int(WheelDown);
    QTest::newRow("empty second humidity, End") << int(SecondHumidity) << "" << int(End);
    QTest::newRow("empty second humidity, PageDown") << int(SecondHumidity) << "" << int(PageDown);
    QTest::newRow("full opacity, Right") << int(Density) << "" << int(Right);
    QTest::newRow("full opacity, End") << int(Density) << "" << int(End);
  }
  void endsAsTheWindowsOpen() {
    QFETCH(int, which);
    QFETCH(QString, field);
    QFETCH(int, input);
    if (which == FirstTemperature) main().Text1->setText(field);
    if (which == SecondHumidity) main().Text4->setText(field);
    // Each opens at its bottom or right end, its maximum: 14 F is -10 C, 440 quarter degrees below 100 C and
    // capped at 400; an empty humidity keeps the bottom; the opacity starts full.
    Slider* slider = open(which);
    QCOMPARE(slider->Value(), RangeOf(which).maximum);
    check(slider, input);
  }
};

GUI_TEST_MAIN(SliderEndsTest)
#include "tst_SliderEnds.moc"
