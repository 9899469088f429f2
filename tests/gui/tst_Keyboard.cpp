// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "GuiTest.h"
#include "SessionDriver.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"

using namespace platform;

// Every window and command without a mouse: the slider windows open from their fields, Enter presses the
// focused button, and a greyed command says why when the keyboard reaches it.
class KeyboardTest : public GuiTest {
  Q_OBJECT

  void focus(QWidget* widget) {
    widget->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus();
    QCOMPARE(QApplication::focusWidget(), widget);
  }

  static int instancesOf(const char* className) {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) count += window->isVisible() && window->inherits(className);
    return count;
  }

 private slots:
  // The driver asks the field for its controls by F4, by Alt+Down, or by the first entry of its context
  // menu opened from the keyboard (Shift+F10, or the Menu key) and chosen with Enter; the menu opens at
  // the field, wherever the mouse is. A second request only brings the window forward.
  void aFieldOpensItsWindowWithTheFocusOnItsSlider_data() {
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("field");  // Text1 .. Text4
    for (OpenRoute route : {ByF4, ByAltDown, ByShiftF10, ByMenuKey})
      for (int field : {0, 1, 2, 3})
        QTest::addRow("%s", qPrintable(Script({OpenFrom(field, route)}))) << int(route) << field;
  }
  void aFieldOpensItsWindowWithTheFocusOnItsSlider() {
    QFETCH(int, route);
    QFETCH(int, field);
    SessionDriver driver(QLocale::system());
    const Action open = OpenFrom(field, OpenRoute(route));
    const auto fault = driver.Replay({open, open});
    QVERIFY2(!fault, qPrintable(fault.value_or(QString())));
    const bool temperature = field % 2 == 0;
    QCOMPARE(instancesOf(temperature ? "Form4" : "Form3"), 1);
    QCOMPARE(instancesOf(temperature ? "Form3" : "Form4"), 0);
    QTRY_COMPARE(QApplication::focusWidget(), SliderOfField(field));

    // Up, sent where the focus is: the slider the model moves.
    const int slider = temperature ? FirstTemperatureSlider + field / 2 : FirstHumiditySlider + field / 2;
    const auto afterUp = driver.Step(SlideByKey(slider, 0, Bare));
    QVERIFY2(!afterUp, qPrintable(afterUp.value_or(QString())));
  }

  void aFieldWithoutAWindowOfControlsTypesTheKeys() {
    focus(main().Text1);
    main().Text1->setCursorPosition(0);
    QTest::keyClick(main().Text1, Qt::Key_Down);
    QVERIFY(!Form4::IsLoaded());
  }

  // Esc, Enter, Tab and Shift+Tab where each window has its focus: About closes on Esc and Enter, Settings'
  // OK takes Enter only while it has the focus, the others ignore them, the focus goes round each window's
  // tab chain, and a closed window gives the focus back to the main window. Alt+F4 closes any window.
  void windowKeysInEveryWindow_data() {
    QTest::addColumn<std::vector<Action>>("actions");
    const auto row = [](const char* name, std::vector<Action> actions) { QTest::newRow(name) << actions; };
    const Action mainTab = PressIn(kMainWindow, Tab), mainBack = PressIn(kMainWindow, ShiftTab);
    row("main: Tab from a field to Calculate, Enter; round again; Shift+Tab from Text1 to Calculate, Enter",
        {TypeText(2, "50"), mainTab, mainTab, mainTab, PressIn(kMainWindow, Enter), PressIn(kMainWindow, Escape),
         mainBack, mainTab, mainTab, TypeText(0, "10"), PressIn(kMainWindow, Enter), mainBack,
         PressIn(kMainWindow, Enter)});
    row("About: Esc closes it",
        {Do(Kind::Open, int(Window::About)), PressIn(int(Window::About), Tab), PressIn(int(Window::About), Escape)});
    row("About: Enter closes it", {Do(Kind::Open, int(Window::About)), PressIn(int(Window::About), Enter)});
    row("Settings: Esc stays, Enter on an option stays, Enter on OK closes",
        {Do(Kind::Open, int(Window::Settings)), PressIn(int(Window::Settings), Escape),
         PressIn(int(Window::Settings), Tab), PressIn(int(Window::Settings), Enter),
         PressIn(int(Window::Settings), ShiftTab), PressIn(int(Window::Settings), Enter)});
    row("Settings: a clicked option keeps the focus from OK; Tab and Shift+Tab stop at the chosen option",
        {Do(Kind::Open, int(Window::Settings)), Do(Kind::Scale, int(Scale::Kelvin) - 1),
         PressIn(int(Window::Settings), Enter), PressIn(int(Window::Settings), ShiftTab),
         PressIn(int(Window::Settings), ShiftTab), Do(Kind::Scale, int(Scale::Celsius) - 1, 1),
         PressIn(int(Window::Settings), Tab), PressIn(int(Window::Settings), Tab),
         PressIn(int(Window::Settings), Enter)});
    for (int field : {0, 1}) {
      const int window = field ? int(Window::Humidity) : int(Window::Temperature);
      row(field ? "Relative Humidity: keys change nothing, its close box"
                : "Temperature: keys change nothing, its close box",
          {OpenFrom(field, ByF4), PressIn(window, Tab), PressIn(window, Escape), PressIn(window, Enter),
           PressIn(window, ShiftTab), Do(Kind::Close, window)});
    }
    row("Alt+F4 closes the window it is pressed in, the main window too",
        {OpenFrom(0, ByF4), PressIn(int(Window::Temperature), AltF4), Do(Kind::Open, int(Window::Settings)),
         PressIn(int(Window::Settings), AltF4), Do(Kind::Open, int(Window::About)), PressIn(int(Window::About), AltF4),
         Do(Kind::Open, int(Window::Density)), PressIn(int(Window::Density), AltF4), OpenFrom(1, ByF4),
         PressIn(kMainWindow, AltF4), PressIn(int(Window::Humidity), AltF4)});
    row("a field's context menu closed by Esc opens nothing and leaves the focus on the field",
        {OpenFrom(0, ByMenuKeyThenEsc), OpenFrom(3, ByMenuKeyThenEsc)});
    row("Density: keys leave it open on its slider",
        {Do(Kind::Open, int(Window::Density)), PressIn(int(Window::Density), Tab),
         PressIn(int(Window::Density), Escape), PressIn(int(Window::Density), Enter)});
  }
  void windowKeysInEveryWindow() {
    QFETCH(std::vector<Action>, actions);
    SessionDriver driver(QLocale::system());
    const auto fault = driver.Replay(actions);
    QVERIFY2(!fault, qPrintable(fault.value_or(QString()) + "\nin: " + Script(actions)));
  }

  void enterPressesTheFocusedButtonOnce_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Calculate") << "Calculate";
    QTest::newRow("Settings' OK, neither default nor cancel") << "Settings OK";
    QTest::newRow("About's OK, the default and cancel button") << "About OK";
  }
  void enterPressesTheFocusedButtonOnce() {
    QFETCH(QString, button);
    QPushButton* pressed = main().Command1;
    if (button == "Settings OK") {
      Form5::Show();
      pressed = Form5::Get().Button1;
    } else if (button == "About OK") {
      frmAbout::Show();
      pressed = frmAbout::Get().cmdOK;
    }
    focus(pressed);
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    QTest::keyClick(pressed, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
  }

  void enterInAFieldPressesNoButton() {
    QSignalSpy clicks(main().Command1, &QPushButton::clicked);
    focus(main().Text1);
    QTest::keyClick(main().Text1, Qt::Key_Return);
    QCOMPARE(clicks.count(), 0);
  }

  void aGreyedCommandSaysWhyToTheKeyboardAndScreenReaders() {
    const QString why = "This desktop does not let a program change the opacity of its window";
    main().Transparency->setUnavailable(why);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(main().Transparency);
    QVERIFY(item);
    QCOMPARE(item->role(), QAccessible::MenuItem);
    QCOMPARE(item->text(QAccessible::Name), QString("Density"));
    QCOMPARE(item->text(QAccessible::Description), why);
    QVERIFY(item->state().disabled);
    QCOMPARE(QAccessible::queryAccessibleInterface(main().Settings)->text(QAccessible::Description), QString());

    focus(main().Text1);
    main().menuBar()->setActiveAction(main().View->menuAction());
    QTRY_VERIFY(main().View->isVisible());
    QTest::keyClick(main().View, Qt::Key_Down);
    QTest::keyClick(main().View, Qt::Key_Down);
    QCOMPARE(main().View->activeAction(), main().Transparency);
    QTRY_COMPARE(QToolTip::text(), why);
    QVERIFY(item->state().focused);
    QTest::keyClick(main().View, Qt::Key_Return);
    QVERIFY(!Form2::IsLoaded());
    QTest::keyClick(main().View, Qt::Key_Escape);
  }
};

GUI_TEST_MAIN(KeyboardTest)
#include "tst_Keyboard.moc"
