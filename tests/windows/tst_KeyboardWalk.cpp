// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>
#include <initializer_list>
#include <vector>
#include <windows.h>

#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"
#include "platform/controls/Slider.h"
#include "tests/gui/GuiTest.h"
#include "tests/reference/DewPointReference.h"
#include "tests/reference/GoffGratch.h"
#include "tests/reference/ScaleReference.h"
#include "tests/windows/KeyboardInputs.h"

namespace {

void Send(std::vector<INPUT> inputs) {
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  QTest::qWait(150);
}

// Presses a key with its modifiers held, through the system's own input queue.
void Press(WORD key, std::initializer_list<WORD> modifiers = {}) { Send(Pressed(key, modifiers)); }
void PressOnKeypad(WORD key, std::initializer_list<WORD> modifiers = {}) { Send(Pressed(key, modifiers, true)); }
void Type(const QString& text) { Send(Typed(text.toStdWString())); }

// Alt takes the menu bar to its first command (View); Right walks along the bar, Down into a menu.
void Menu(std::initializer_list<WORD> path) {
  Press(VK_MENU);
  for (WORD key : path) Press(key);
}

}  // namespace

// Every window and every command of the Windows build with the keyboard alone, on Windows' own platform:
// each key goes through the system's input queue to the window that has the focus, as a keyboard's does.
class KeyboardWalkTest : public GuiTest {
  Q_OBJECT

  bool tabTo(QWidget* target) {
    for (int i = 0; i < 12 && QApplication::focusWidget() != target; ++i) Press(VK_TAB);
    return QApplication::focusWidget() == target;
  }

 private slots:
  void everyWindowAndCommandWithKeysAlone() {
    main().activateWindow();
    QTRY_VERIFY(main().isActiveWindow());

    QVERIFY(tabTo(main().Text2));
    Press('A', {VK_CONTROL});
    Type("50");
    QCOMPARE(main().Text2->Text(), QString("50"));
    QVERIFY(tabTo(main().Command1));
    Press(VK_RETURN);
    QTRY_COMPARE(main().Label1->Caption(), QString("39"));

    // The dew point of air at 64.4 F with 50 %, from the reference formulas, in hundredths of a degree F.
    Menu({VK_RIGHT, VK_RETURN});
    QTRY_COMPARE(main().Label1->Caption(), QString("100"));
    const double t1 = ConvertTemperature(Scale::Fahrenheit, Scale::Celsius, 64.4);
    const double dewPoint = DewPointCelsiusBySpans(t1, GoffGratchPressure(t1) * 0.5);
    QCOMPARE(
        main().Text3->Text(),
        QString::number(HundredthsByExtendedProduct(ConvertTemperature(Scale::Celsius, Scale::Fahrenheit, dewPoint)),
                        'g', 15));

    for (bool checked : {false, true}) {
      Menu({VK_DOWN, VK_RETURN});
      QTRY_COMPARE(main().mnuTopmost->isChecked(), checked);
      QTRY_COMPARE(InTopmostBand(&main()), checked);
    }

    Menu({VK_DOWN, VK_DOWN, VK_RETURN});
    QTRY_VERIFY(Form2::IsLoaded() && Form2::Get().isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), Form2::Get().Slider1);
    for (int i = 0; i < 10; ++i) Press(VK_LEFT);
    QCOMPARE(Form2::Get().Slider1->Value(), 90);
    // The keypad's keys, and keys with Shift or Ctrl, move it as Windows' own slider does: PageUp and Up
    // towards the minimum. With NumLock on the keypad types a digit, which moves nothing.
    PressOnKeypad(VK_PRIOR);
    QCOMPARE(Form2::Get().Slider1->Value(), 85);
    Press(VK_UP, {VK_SHIFT});
    QCOMPARE(Form2::Get().Slider1->Value(), 84);
    PressOnKeypad(VK_DOWN, {VK_CONTROL});
    QCOMPARE(Form2::Get().Slider1->Value(), 85);
    PressOnKeypad(VK_LEFT);
    QCOMPARE(Form2::Get().Slider1->Value(), 84);
    PressOnKeypad(VK_NUMPAD8);
    QCOMPARE(Form2::Get().Slider1->Value(), 84);
    // AltGr (Ctrl+Alt) keys are the slider's, as on the native slider; Alt's alone are the window's.
    for (int i = 0; i < 10; ++i) Press(VK_UP, {VK_CONTROL, VK_MENU});
    QCOMPARE(Form2::Get().Slider1->Value(), 74);
    Press(VK_UP, {VK_MENU});
    QCOMPARE(Form2::Get().Slider1->Value(), 74);
    Press(VK_F4, {VK_MENU});
    QTRY_VERIFY(!Form2::IsLoaded());

    Menu({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    QTRY_VERIFY(Form5::IsLoaded() && Form5::Get().isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), Form5::Get().Button1);
    Press(VK_TAB);
    QCOMPARE(QApplication::focusWidget(), Form5::Get().Option2);  // the chosen scale
    for (int i = 0; i < 3 && !Form5::Get().Option1->isChecked(); ++i) Press(VK_UP);
    QVERIFY(Form5::Get().Option1->isChecked());
    QCOMPARE(main().Text1->Text(), QString("18"));
    Press(VK_TAB, {VK_SHIFT});
    QCOMPARE(QApplication::focusWidget(), Form5::Get().Button1);
    Press(VK_RETURN);
    QTRY_VERIFY(!Form5::IsLoaded());

    // Shift+F10 and the Menu key open the field's context menu at the field, not at the mouse; Esc closes it.
    SetCursorPos(0, 0);
    QVERIFY(tabTo(main().Text1));
    for (const bool shiftF10 : {true, false}) {
      if (shiftF10)
        Press(VK_F10, {VK_SHIFT});
      else
        Press(VK_APPS);
      QTRY_VERIFY(QApplication::activePopupWidget());
      const QRect field(main().Text1->mapToGlobal(QPoint()), main().Text1->size());
      QVERIFY(QApplication::activePopupWidget()->frameGeometry().intersects(field.adjusted(-8, -8, 8, 8)));
      Press(VK_ESCAPE);
      QTRY_VERIFY(!QApplication::activePopupWidget());
      QCOMPARE(QApplication::focusWidget(), main().Text1);
    }

    // Up moves the thumb up, one position nearer the top: a quarter degree warmer (now in Celsius), a percent
    // more humid.
    struct Opening {
      platform::TextBox* field;
      int index;
      WORD key;
      std::initializer_list<WORD> modifiers;
      QString after;
    };
    for (const Opening& opening :
         {Opening{main().Text1, 0, VK_F4, {}, "18.25"}, Opening{main().Text4, 3, VK_DOWN, {VK_MENU}, "96"}}) {
      QVERIFY(tabTo(opening.field));
      Press(opening.key, opening.modifiers);
      QCOMPARE(QApplication::focusWidget(), SliderOfField(opening.index));
      Press(VK_UP);
      QTRY_COMPARE(opening.field->Text(), opening.after);
      Press(VK_F4, {VK_MENU});
      QTRY_VERIFY(!Form3::IsLoaded() && !Form4::IsLoaded());
      QTRY_COMPARE(QApplication::focusWidget(), opening.field);
    }

    Menu({VK_RIGHT, VK_RIGHT, VK_RETURN});
    QTRY_VERIFY(frmAbout::IsLoaded() && frmAbout::Get().isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), frmAbout::Get().cmdOK);
    Press(VK_ESCAPE);
    QTRY_VERIFY(!frmAbout::IsLoaded());
  }
};

GUI_TEST_MAIN(KeyboardWalkTest)
#include "tst_KeyboardWalk.moc"
