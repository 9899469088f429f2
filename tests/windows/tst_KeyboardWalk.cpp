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

namespace {

void Send(std::vector<INPUT> inputs) {
  SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
  QTest::qWait(150);
}

INPUT Key(WORD key, bool up) {
  // The arrow keys are the extended ones: without the flag they are the keypad's.
  const bool extended = key >= VK_PRIOR && key <= VK_DOWN;
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (extended ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// Presses a key with its modifiers held, as the keyboard does, through the system's own input queue.
void Press(WORD key, std::initializer_list<WORD> modifiers = {}) {
  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) inputs.push_back(Key(modifier, false));
  inputs.push_back(Key(key, false));
  inputs.push_back(Key(key, true));
  for (WORD modifier : modifiers) inputs.push_back(Key(modifier, true));
  Send(inputs);
}

void Type(const QString& text) {
  std::vector<INPUT> inputs;
  for (QChar c : text)
    for (bool up : {false, true}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = c.unicode();
      input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
      inputs.push_back(input);
    }
  Send(inputs);
}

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

    Menu({VK_RIGHT, VK_RETURN});
    QTRY_COMPARE(main().Label1->Caption(), QString("100"));
    QVERIFY(main().Text3->Text() != "71.6");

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
    Press(VK_F4, {VK_MENU});
    QTRY_VERIFY(!Form2::IsLoaded());

    Menu({VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN});
    QTRY_VERIFY(Form5::IsLoaded() && Form5::Get().isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), Form5::Get().Button1);
    Press(VK_TAB);
    for (int i = 0; i < 3 && !Form5::Get().Option1->isChecked(); ++i) Press(VK_UP);
    QVERIFY(Form5::Get().Option1->isChecked());
    QCOMPARE(main().Text1->Text(), QString("18"));
    Press(VK_TAB, {VK_SHIFT});
    QCOMPARE(QApplication::focusWidget(), Form5::Get().Button1);
    Press(VK_RETURN);
    QTRY_VERIFY(!Form5::IsLoaded());

    struct Opening {
      platform::TextBox* field;
      int index;
      WORD key;
      std::initializer_list<WORD> modifiers;
    };
    for (const Opening& opening : {Opening{main().Text1, 0, VK_F4, {}}, Opening{main().Text4, 3, VK_DOWN, {VK_MENU}}}) {
      QVERIFY(tabTo(opening.field));
      const QString before = opening.field->Text();
      Press(opening.key, opening.modifiers);
      QCOMPARE(QApplication::focusWidget(), SliderOfField(opening.index));
      Press(VK_UP);
      QTRY_VERIFY(opening.field->Text() != before);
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
