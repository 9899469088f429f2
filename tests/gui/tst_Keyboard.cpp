// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include "GuiTest.h"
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

  // Asks a field for its controls: by F4, by Alt+Down, or by the first entry of its context menu, opened
  // from the keyboard (by Shift+F10, or by the Menu key, which the window system turns into a context-menu
  // event) and chosen with Enter. The menu opens at the field, wherever the mouse is.
  void askForControls(TextBox* field, const QString& route) {
    if (route == "F4") return QTest::keyClick(field, Qt::Key_F4);
    if (route == "Alt+Down") return QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier);
    QCursor::setPos(field->screen()->geometry().topLeft());
    if (route == "Shift+F10") {
      QTest::keyClick(field, Qt::Key_F10, Qt::ShiftModifier);
    } else {
      const QPoint at = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at));
      QApplication::sendEvent(field, &menuKey);
    }
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QRect fieldOnScreen(field->mapToGlobal(QPoint(0, 0)), field->size());
    QVERIFY2(menu->geometry().intersects(fieldOnScreen) && !menu->geometry().contains(QCursor::pos()),
             qPrintable(QString("the menu opens at %1,%2").arg(menu->x()).arg(menu->y())));
    QVERIFY(menu->actions().first()->text().startsWith("Open the "));
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  }

  static int instancesOf(const char* className) {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) count += window->isVisible() && window->inherits(className);
    return count;
  }

 private slots:
  void aFieldOpensItsWindowWithTheFocusOnItsSlider_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("field");  // Text1 .. Text4
    for (const char* route : {"F4", "Alt+Down", "Shift+F10", "Menu key"})
      for (int field : {1, 2, 3, 4}) QTest::addRow("%s, Text%d", route, field) << QString(route) << field;
  }
  void aFieldOpensItsWindowWithTheFocusOnItsSlider() {
    QFETCH(QString, route);
    QFETCH(int, field);
    TextBox* const fields[] = {main().Text1, main().Text2, main().Text3, main().Text4};
    TextBox* box = fields[field - 1];
    const bool temperature = field == 1 || field == 3;
    const char* windowClass = temperature ? "Form4" : "Form3";
    focus(box);

    askForControls(box, route);
    askForControls(box, route);  // a second request only brings it forward
    QTRY_COMPARE(instancesOf(windowClass), 1);
    QCOMPARE(instancesOf(temperature ? "Form3" : "Form4"), 0);
    Slider* slider = SliderOfField(field - 1);
    QTRY_COMPARE(QApplication::focusWidget(), slider);

    const QString before = box->Text();
    const int position = slider->Value();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(slider->Value(), position - 1);
    QVERIFY(box->Text() != before);
  }

  void aFieldWithoutAWindowOfControlsTypesTheKeys() {
    focus(main().Text1);
    main().Text1->setCursorPosition(0);
    QTest::keyClick(main().Text1, Qt::Key_Down);
    QVERIFY(!Form4::IsLoaded());
  }

  void closingASliderWindowGivesTheFocusBackToTheMainWindow() {
    focus(main().Text3);
    QTest::keyClick(main().Text3, Qt::Key_F4);
    QTRY_VERIFY(Form4::Get().isActiveWindow());
    Form4::Get().close();
    QTRY_VERIFY(main().isActiveWindow());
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
