// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTest.h"

#include <QLocale>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>

#include "app/Main.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"
#include "platform/controls/MenuItem.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextBox.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"

// Drives the program's windows for the GUI tests: starting it, sending keys, clicks and wheel
// turns, closing everything and listing what stayed alive. GuiTest's init starts the program
// before a test function, and its cleanup closes the windows and fails if a parentless one
// remains. The helpers share no state of their own and work on the forms' single instances, so a
// window must be open before its options or sliders are asked for. Here IsLoaded() is asked before
// Get(), so a window that is not loaded gives null.
QWidget* LoadedWindow(Window window) {
  switch (window) {
    case Window::Density: return Form2::IsLoaded() ? &Form2::Get() : nullptr;
    case Window::Settings: return Form5::IsLoaded() ? &Form5::Get() : nullptr;
    case Window::About: return frmAbout::IsLoaded() ? &frmAbout::Get() : nullptr;
    case Window::Temperature: return Form4::IsLoaded() ? &Form4::Get() : nullptr;
    case Window::Humidity: return Form3::IsLoaded() ? &Form3::Get() : nullptr;
  }
  return nullptr;
}

bool StartProgram() {
  Main();
  // A user acts once the program's window has come forward: before that, a window it opens cannot take the
  // foreground from another program's, as Windows (and Wine from version 10) rules.
  return QTest::qWaitForWindowActive(&Form1::Get());
}

// A main window loaded again by another window's closing in one round is closed in the next, up to
// three rounds.
void CloseEveryWindow() {
  // Secondary windows first: closing one may reach into the main window and load it again.
  for (int round = 0; round < 3; ++round) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window != (Form1::IsLoaded() ? &Form1::Get() : nullptr)) window->close();
    if (Form1::IsLoaded()) Form1::Get().close();
    // Qt puts off delete-on-close to a DeferredDelete event, which processEvents() alone does not
    // deliver here, outside an event loop. Without this the closed windows would still count as
    // leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList LeftoverWindows() {
  QStringList names;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (!window->parentWidget())
      names << QString::fromLatin1(window->metaObject()->className()) + " " + window->windowTitle();
  return names;
}

// 1e309 lies beyond the largest double, about 1.8e308, while 1e-320 is still above zero as a
// subnormal. The last text is 99,996 zeros and the four characters of 64.4, so 100,000 in all.
QStringList HostileTexts() {
  return {"",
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
}

void TypeInto(platform::TextBox* field, const QString& text) {
  field->setFocus();
  // The first key typed replaces the selection. An empty text has no key to send, so Delete clears
  // the field instead.
  field->selectAll();
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    QTest::keyClicks(field, text);
}

void ClickOnMenuBar(QMenuBar* bar, platform::MenuItem* item) {
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
}

void ChooseByKeys(QMenuBar* bar, std::initializer_list<Qt::Key> path) {
  QEvent pointerLeaves(QEvent::Leave);
  QApplication::sendEvent(bar, &pointerLeaves);
  QWidget* window = bar->window();
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Alt);
  for (Qt::Key key : path) {
    // Looked up anew for each key, since an earlier one may have opened a menu that must get the
    // next.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    QTest::keyClick(target ? target : window, key);
  }
}

QList<platform::OptionButton*> ScaleOptions() {
  Form5& settings = Form5::Get();
  return {settings.Option1, settings.Option2, settings.Option3, settings.Option4};
}

// Even fields are temperatures and odd ones humidities: field 2 is Form4's second slider. Any
// number outside 0 to 2 gives Form3's second.
platform::Slider* SliderOfField(int field) {
  switch (field) {
    case 0: return Form4::Get().Slider1;
    case 1: return Form3::Get().Slider1;
    case 2: return Form4::Get().Slider2;
    default: return Form3::Get().Slider2;
  }
}

void PressOn(platform::Slider* slider, Qt::Key key, int times) {
  for (int i = 0; i < times; ++i) QTest::keyClick(slider, key);
}

void TurnWheel(QWidget* widget, bool up, Qt::KeyboardModifiers modifiers) {
  const QPointF at = QRectF(widget->rect()).center();
  // Windows and Qt's X11 layer both deliver a notch turned with Alt held as a sideways one.
  const int notch = up ? 120 : -120;
  const QPoint angle = modifiers & Qt::AltModifier ? QPoint(notch, 0) : QPoint(0, notch);
  QWheelEvent wheel(at, widget->mapToGlobal(at), {}, angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &wheel);
}

Form1& GuiTest::main() { return Form1::Get(); }

void GuiTest::init() { QVERIFY2(StartProgram(), "the main window did not come forward"); }

void GuiTest::cleanup() {
  CloseEveryWindow();
  QCOMPARE(LeftoverWindows(), QStringList());
}

int RunGuiTest(int argc, char** argv, QObject* test) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  // Built before qExec because QApplication takes its own options, such as -platform, out of argc
  // and argv, and QtTest rejects options it does not know.
  QApplication app(argc, argv);
  return QTest::qExec(test, argc, argv);
}
