// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QApplication>
#include <QObject>
#include <QString>
#include <QUrl>
#include <initializer_list>

#include "WindowSystemState.h"

class Form1;
class QMenuBar;
namespace platform {
class MenuItem;
class OptionButton;
class TextBox;
class Slider;
}  // namespace platform

// The author's page, where the About box's credit line leads.
inline constexpr char kAuthorsPage[] = "https://github.com/tervane";

// The windows besides the main one.
enum class Window { Density, Settings, About, Temperature, Humidity };

// The window's instance while it is loaded; nothing otherwise.
QWidget* LoadedWindow(Window window);

// Starts the program as its entry point does; true once its window has come forward, as a user waits for it.
bool StartProgram();

// Closes every window through its close box and lets Qt delete them.
void CloseEveryWindow();

// Windows without a parent still alive, by class and title; empty when nothing leaked.
QStringList LeftoverWindows();

// Texts a person may type or paste that are no plain number: empty, words, numbers beyond the doubles,
// another locale's separators, a Unicode minus, and 100,000 characters.
QStringList HostileTexts();

// Replaces a field's text the way a user does: select all, type.
void TypeInto(platform::TextBox* field, const QString& text);

// Clicks a command that sits on the menu bar itself.
void ClickOnMenuBar(QMenuBar* bar, platform::MenuItem* item);

// Chooses a command of the main window's menu bar with keys alone: Alt, then the path of arrows and Enter.
// Qt's bar starts from the entry under the pointer, so the pointer leaves the bar first, as a typing user's has.
void ChooseByKeys(QMenuBar* bar, std::initializer_list<Qt::Key> path);

// The Settings window's four options, Celsius to Rankine; the window must be open.
QList<platform::OptionButton*> ScaleOptions();

// The slider that belongs to a main-window field (0 for Text1 to 3 for Text4), in its window, which must be open.
platform::Slider* SliderOfField(int field);

// Presses a key on a slider, as the user does with the slider focused.
void PressOn(platform::Slider* slider, Qt::Key key, int times = 1);

// Turns the mouse wheel one notch over the middle of a widget, with modifiers held.
void TurnWheel(QWidget* widget, bool up, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// The fixture of every window test: each test function starts the program as its entry point does, and
// ends with every window closed through its close box and none left over.
class GuiTest : public QObject {
  Q_OBJECT

 protected:
  static Form1& main();

 protected slots:
  virtual void init();
  virtual void cleanup();
};

// Takes the addresses the desktop would open.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void open(const QUrl& url) { opened << url; }
};

// Runs a QtTest class with a fixed English locale, on the platform its command line or the environment names.
int RunGuiTest(int argc, char** argv, QObject* test);

#define GUI_TEST_MAIN(TestClass)          \
  int main(int argc, char** argv) {       \
    TestClass test;                       \
    return RunGuiTest(argc, argv, &test); \
  }
