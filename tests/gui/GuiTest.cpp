// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuiTest.h"

#include <QLocale>
#include <QMenuBar>
#include <QTest>

#include "app/Main.h"
#include "forms/Form1.h"
#include "platform/controls/MenuItem.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextBox.h"
#include "platform/os/SystemWindows.h"
#include "platform/os/WindowServices.h"

void StartProgram() { Main(); }

void CloseEveryWindow() {
  // Secondary windows first: closing one may reach into the main window and load it again.
  for (int round = 0; round < 3; ++round) {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window != (Form1::IsLoaded() ? &Form1::Get() : nullptr)) window->close();
    if (Form1::IsLoaded()) Form1::Get().close();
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

void TypeInto(platform::TextBox* field, const QString& text) {
  field->setFocus();
  field->selectAll();
  if (text.isEmpty())
    QTest::keyClick(field, Qt::Key_Delete);
  else
    QTest::keyClicks(field, text);
}

void ClickOnMenuBar(QMenuBar* bar, platform::MenuItem* item) {
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(item).center());
}

bool InTopmostBand(QWidget* window) {
  if (platform::os::Native()) return platform::GetWindowLongA(window, platform::GWL_EXSTYLE) & platform::WS_EX_TOPMOST;
  return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void PressOn(platform::Slider* slider, Qt::Key key, int times) {
  for (int i = 0; i < times; ++i) QTest::keyClick(slider, key);
}

Form1& GuiTest::main() { return Form1::Get(); }

void GuiTest::init() { StartProgram(); }

void GuiTest::cleanup() {
  CloseEveryWindow();
  QCOMPARE(LeftoverWindows(), QStringList());
}

int RunGuiTest(int argc, char** argv, QObject* test) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QApplication app(argc, argv);
  return QTest::qExec(test, argc, argv);
}
