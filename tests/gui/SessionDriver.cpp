// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionDriver.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "core/Module1.h"
#include "forms/Form1.h"
#include "forms/Form2.h"
#include "forms/Form3.h"
#include "forms/Form4.h"
#include "forms/Form5.h"
#include "forms/frmAbout.h"
#include "platform/controls/Label.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/Slider.h"
#include "platform/controls/TextBox.h"
#include "platform/desktop/WindowServices.h"
#include "platform/os/SystemWindows.h"
#include "tests/gui/SliderMouse.h"
#include "tests/gui/WindowSystemKeys.h"
#include "tests/gui/WindowSystemPointer.h"
#include "tests/gui/WindowSystemState.h"

using namespace platform;

namespace {

const char* const kFieldNames[] = {"Text1", "Text2", "Text3", "Text4"};
const char* const kWindowNames[] = {"Density", "Settings", "About", "Temperature", "Relative Humidity", "main"};
const char* const kMainControlNames[] = {"Text1", "Text2", "Text3", "Text4", "Calculate"};
const char* const kSettingsControlNames[] = {"OK", "Celsius", "Fahrenheit", "Kelvin", "Rankine"};
const char* const kScaleNames[] = {"Celsius", "Fahrenheit", "Kelvin", "Rankine"};
const char* const kSliderNames[] = {"Density slider", "first humidity slider", "second humidity slider",
                                    "first temperature slider", "second temperature slider"};
const char* const kOpenRouteNames[] = {"double click",
                                       "F4",
                                       "Alt+Down",
                                       "Shift+F10, first entry",
                                       "Menu key, first entry",
                                       "right click, first entry",
                                       "Menu key, then Esc"};
const char* const kMenuRouteNames[] = {"Shift+F10", "the Menu key", "right click"};
const char* const kFieldEntryNames[] = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
const char* const kWindowKeyNames[] = {"Esc", "Enter", "Tab", "Shift+Tab", "Alt+F4"};
const char* const kSettingsKeyNames[] = {"Up", "Down", "Space"};
const Qt::Key kSliderKeys[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                               Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
const char* const kSliderKeyNames[] = {"Up", "Down", "Left", "Right", "PageUp", "PageDown", "Home", "End"};
const char* const kKeyHoldNames[] = {"",          "keypad ",     "Shift+",
                                     "Ctrl+",     "Alt+",        "keypad (NumLock on) ",
                                     "Ctrl+Alt+", "Ctrl+Shift+", "Shift+keypad (NumLock on) "};
const Qt::KeyboardModifiers kKeyHoldModifiers[] = {
    Qt::NoModifier,
    Qt::KeypadModifier,
    Qt::ShiftModifier,
    Qt::ControlModifier,
    Qt::AltModifier,
    Qt::KeypadModifier,
    Qt::ControlModifier | Qt::AltModifier,
    Qt::ControlModifier | Qt::ShiftModifier,
    kCommonControlsSlider ? Qt::KeyboardModifiers(Qt::KeypadModifier) : Qt::KeypadModifier | Qt::ShiftModifier};
// The wheel: bare, with Ctrl, with Shift or with Alt.
const Qt::KeyboardModifiers kWheelModifiers[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier,
                                                 Qt::AltModifier};
const char* const kWheelHoldNames[] = {"", "Ctrl+", "Shift+", "Alt+"};
constexpr Window kAll[] = {Window::Density, Window::Settings, Window::About, Window::Temperature, Window::Humidity};

// A slide's amount: by key, the key and how it is held; by wheel, the direction and the hold; otherwise
// the position asked for, which may lie beyond either end.
int KeyOf(int amount) { return amount % kSliderKeyCount; }
int KeyHoldOf(int amount) { return amount / kSliderKeyCount % KeyHolds; }
bool WheelUpOf(int amount) { return amount % 2; }
int WheelHoldOf(int amount) { return amount / 2 % WheelHolds; }

QString Quoted(const QString& text) {
  return text.size() > 24 ? QString("%1 characters \"%2...\"").arg(text.size()).arg(text.left(12)) : "\"" + text + "\"";
}

// The slider a right click lands on in a slider window: its first or second.
int SliderOf(int window, int control) {
  if (window == int(Window::Density)) return DensitySlider;
  return (window == int(Window::Humidity) ? FirstHumiditySlider : FirstTemperatureSlider) + control % 2;
}
bool IsSliderWindow(int window) {
  return window == int(Window::Density) || window == int(Window::Temperature) || window == int(Window::Humidity);
}

QString RightClickTargetName(int window, int control) {
  if (IsSliderWindow(window)) return QString("the ") + kSliderNames[SliderOf(window, control)];
  if (window == int(Window::Settings)) return QString("Settings' ") + kSettingsControlNames[control % 5];
  if (window == int(Window::About)) return "the About box's OK";
  return control % 2 ? "the first result" : "Calculate";
}

// The field an adjuster window opens from: the first or second of its kind.
int FieldOf(Window window, int second) { return window == Window::Temperature ? second * 2 : second * 2 + 1; }

// A menu-bar command chosen with the keyboard rather than the mouse.
bool MenuByKeys(const Action& a) { return a.how % 2; }
QString ByKeys(const Action& a) { return MenuByKeys(a) ? "with the keyboard, " : ""; }

// The context menu's route: Shift+F10, the Menu key or the right button.
int MenuRouteOf(const Action& a) { return std::clamp(a.how, int(ByShiftF10), int(ByMouseMenu)); }

// Cut, Copy, Paste and Delete act on the whole text, which the same menu's Select All chooses first.
bool SelectsAllFirst(FieldEntry entry) { return entry != UndoEntry && entry != RedoEntry && entry != SelectAllEntry; }

// Redo's key: Ctrl+Shift+Z, which the toolkit takes on every system, or on Windows its own Ctrl+Y.
struct Chord {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};
Chord RedoKey([[maybe_unused]] const Action& a) {
#ifdef Q_OS_WIN
  if (a.amount % 2) return {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"};
#endif
  return {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"};
}

// The action as a line of a script a person can follow.
QString Describe(const Action& a) {
  switch (a.kind) {
    case Kind::Type: return QString("type %1 into %2").arg(Quoted(a.text), kFieldNames[a.what]);
    case Kind::Calculate: return "click Calculate";
    case Kind::CalculateByEnter: return "Enter on the focused Calculate button";
    case Kind::DewPoint: return ByKeys(a) + "DewPoint";
    case Kind::AlwaysOnTop: return ByKeys(a) + QString::fromUtf8("View \u25B8 Always On Top");
    case Kind::Open: {
      const Window window = Window(a.what);
      if (window != Window::Temperature && window != Window::Humidity)
        return ByKeys(a) +
               QString::fromUtf8("View \u25B8 %1").arg(window == Window::About ? "About" : kWindowNames[a.what]);
      return QString("%1 on %2").arg(kOpenRouteNames[a.how % OpenRoutes], kFieldNames[FieldOf(window, a.amount % 2)]);
    }
    case Kind::Close: return QString("close the %1 window").arg(kWindowNames[a.what]);
    case Kind::Slide: {
      const char* slider = kSliderNames[a.what];
      switch (a.how) {
        case ByKey:
          return QString("%1: key %2%3")
              .arg(slider, kKeyHoldNames[KeyHoldOf(a.amount)], kSliderKeyNames[KeyOf(a.amount)]);
        case ByWheel:
          return QString("%1: %2wheel %3")
              .arg(slider, kWheelHoldNames[WheelHoldOf(a.amount)], WheelUpOf(a.amount) ? "up" : "down");
        case ByDrag: return QString("%1: drag to %2").arg(slider).arg(a.amount);
        case ByTrackClick: return QString("%1: click on the track at %2%").arg(slider).arg(a.amount);
        default: return QString("%1: screen reader sets %2").arg(slider).arg(a.amount);
      }
    }
    case Kind::Scale:
      return QString("Settings: %1 %2").arg(a.how ? "screen reader toggles" : "click", kScaleNames[a.what]);
    case Kind::SettingsOk: return "Settings: click OK";
    case Kind::CloseMain: return "close the main window";
    case Kind::Press: return QString("%1 in the %2 window").arg(kWindowKeyNames[a.how], kWindowNames[a.what]);
    case Kind::SettingsKey: return QString("%1 in the Settings window").arg(kSettingsKeyNames[a.how % SettingsKeys]);
    case Kind::Edit:
      if (a.how % EditWays == ByUndo) return QString("Ctrl+Z in %1").arg(kFieldNames[a.what]);
      if (a.how % EditWays == ByRedo) return QString("%1 in %2").arg(RedoKey(a).name, kFieldNames[a.what]);
      return QString("End, Backspace %1 times, type %2 in %3").arg(a.amount).arg(Quoted(a.text), kFieldNames[a.what]);
    case Kind::MenuEntry: {
      const FieldEntry entry = FieldEntry(a.amount % FieldEntries);
      const char* route = kMenuRouteNames[MenuRouteOf(a) - ByShiftF10];
      const QString chosen = QString("%1 on %2, %3").arg(route, kFieldNames[a.what], kFieldEntryNames[entry]);
      if (!SelectsAllFirst(entry)) return chosen;
      return QString("%1 on %2, Select All; %3").arg(route, kFieldNames[a.what], chosen);
    }
    case Kind::RightClick: return "right click on " + RightClickTargetName(a.what, a.how);
  }
  return {};
}

bool Shown(Window window) { return LoadedWindow(window) && LoadedWindow(window)->isVisible(); }
bool MainShown() { return Form1::IsLoaded() && Form1::Get().isVisible(); }
Form1& main() { return Form1::Get(); }
TextBox* FieldBox(int index) { return QList<TextBox*>{main().Text1, main().Text2, main().Text3, main().Text4}[index]; }

Slider* SliderNumber(int slider) {
  switch (slider) {
    case 0: return Shown(Window::Density) ? Form2::Get().Slider1 : nullptr;
    case 1: return Shown(Window::Humidity) ? Form3::Get().Slider1 : nullptr;
    case 2: return Shown(Window::Humidity) ? Form3::Get().Slider2 : nullptr;
    case 3: return Shown(Window::Temperature) ? Form4::Get().Slider1 : nullptr;
    default: return Shown(Window::Temperature) ? Form4::Get().Slider2 : nullptr;
  }
}

// The control with the focus in the main window (MainControl) and in Settings (SettingsControl), as the
// model names them.
QWidget* MainControl(int control) { return control < 4 ? static_cast<QWidget*>(FieldBox(control)) : main().Command1; }
QWidget* SettingsControl(int control) {
  return control == 0 ? static_cast<QWidget*>(Form5::Get().Button1) : ScaleOptions()[control - 1];
}

QString ControlName(QWidget* focus, QWidget* (*control)(int), const char* const (&names)[5]) {
  for (int i = 0; i < 5; ++i)
    if (control(i) == focus) return names[i];
  return focus ? QString::fromLatin1(focus->metaObject()->className()) : QString("nothing");
}

// What a right click lands on, in a window that is shown.
QWidget* RightClickTarget(int window, int control) {
  if (IsSliderWindow(window)) return SliderNumber(SliderOf(window, control));
  if (window == int(Window::Settings)) return SettingsControl(control % 5);
  if (window == int(Window::About)) return frmAbout::Get().cmdOK;
  return control % 2 ? static_cast<QWidget*>(main().Label1) : main().Command1;
}

// The line edit's entry, found by its name, with the mnemonic and the shortcut taken off.
QAction* EntryOf(QMenu* menu, FieldEntry entry) {
  for (QAction* action : menu->actions())
    if (action->text().remove('&').section('\t', 0, 0) == kFieldEntryNames[entry]) return action;
  return nullptr;
}

// The window a widget is in, as the model names it (the main window: nothing).
std::optional<Window> WindowOf(QWidget* widget) {
  for (Window window : kAll)
    if (widget->window() == LoadedWindow(window)) return window;
  return std::nullopt;
}

// The program's windows on screen.
QList<QPointer<QWidget>> ShownWindows() {
  QList<QPointer<QWidget>> shown;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) shown << widget;
  return shown;
}

bool AnyClosed(const QList<QPointer<QWidget>>& shown) {
  return std::any_of(shown.begin(), shown.end(),
                     [](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
}

// When a window opens or closes or the top-most band changes, the window system may move the activation a
// moment later: an X window manager under Wine focuses the window it has just mapped or raised, or passes the
// activation on to a window of its choosing, where Windows does none of this. A user's next action comes once
// it has rested a while.
void AwaitActivationAtRest() {
  QWidget* active = ActiveWindow();
  QElapsedTimer resting;
  resting.start();
  (void)QTest::qWaitFor(
      [&] {
        if (ActiveWindow() != active) {
          active = ActiveWindow();
          resting.restart();
        }
        return resting.elapsed() >= 300;
      },
      2000);
}

// The menu that opens on a click or a key, once it is up.
QMenu* OpenedMenu() {
  const auto popup = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
  return QTest::qWaitFor(popup, 2000) ? popup() : nullptr;
}

// A control as a script names it.
QString NameOf(const QWidget* widget) {
  return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

// A window system gives the keyboard back to the window a context menu opened over once it goes; offscreen,
// with Qt 6.8, nothing does where the mouse opened it. The entry chosen may have opened a window whose
// activation comes a moment later.
void KeyboardBackAfterMenu(QWidget* window) {
  if (os::Native() || !window->isVisible()) return;
  if (QTest::qWaitFor([] { return QGuiApplication::focusWindow() != nullptr; }, 100)) return;
  window->windowHandle()->requestActivate();
  (void)QTest::qWaitForWindowActive(window->windowHandle());
}

// Calls back as each window but the main one goes from the screen, unloaded by then.
class ClosingWatch : public QObject {
 public:
  explicit ClosingWatch(std::function<void()> went) : went_(std::move(went)) { qApp->installEventFilter(this); }

 private:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Hide && qobject_cast<Form*>(object) && !qobject_cast<Form1*>(object)) went_();
    return false;
  }
  std::function<void()> went_;
};

}  // namespace

SessionDriver::SessionDriver(QLocale locale)
    : locale_(locale), closingWatch_(std::make_unique<ClosingWatch>([this] {
        mainInFrontAsAWindowWent_ = MainShown() && IsForeground(&main());
      })) {}

void SessionDriver::LetActivationRest() {
  if (openedUnrested_) AwaitActivationAtRest();
  openedUnrested_ = false;
}

// A click on the window's frame: it comes forward, its focus where it was. The window may close meanwhile
// (Density does, when its slider loses the focus). Where another window closes as this one comes forward,
// and the window system then passes the activation on to a third, the user clicks the frame again.
bool SessionDriver::Activate(QWidget* window) {
  // The window system may yet give the activation to a window that opened just now; a user brings another
  // window forward once it has.
  if (ActiveWindow() != window) LetActivationRest();
  model_.CameForward(WindowOf(window));
  const QPointer<QWidget> guard(window);
  const QList<QPointer<QWidget>> shownBefore = ShownWindows();
  for (int click = 0; click < 2; ++click) {
    if (!ClickOnCaption(window)) return false;
    const bool active = QTest::qWaitFor([&guard] { return !guard || ActiveWindow() == guard; }, 2000) && guard;
    if (!guard || !os::Native() || !AnyClosed(shownBefore)) return active;
    AwaitActivationAtRest();
    if (ActiveWindow() == guard) return true;
  }
  return false;
}

// Keys go to the active window: a user brings the window forward before typing into it, and a click
// brings it forward with the focus on what it clicks.
bool SessionDriver::BringForward(QWidget* widget) {
  const bool wasActive = ActiveWindow() == widget->window();
  const bool active = Activate(widget->window());
  widget->setFocus();
  // Windows may give the window's focus back to its last control a moment after it came forward, as a
  // click would not.
  if (os::Native() && !wasActive && QTest::qWaitFor([widget] { return QApplication::focusWidget() != widget; }, 100))
    widget->setFocus();
  return active;
}

// The main window, brought forward by a click on its frame or on a control.
void SessionDriver::BringMainForward(QWidget* control) {
  if (!(control ? BringForward(control) : Activate(&main())))
    routeFault_ = "the main window does not come forward: " + WhatIsActive();
}

bool SessionDriver::Key(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  return Reached(PressKey(focus, key, modifiers), focus);
}

bool SessionDriver::Keys(QWidget* focus, const QString& text) { return Reached(TypeKeys(focus, text), focus); }

bool SessionDriver::Reached(bool reached, QWidget* focus) {
  if (!reached) {
    const std::optional<Window> window = WindowOf(focus);
    routeFault_ = QString("the %1 window is not the system's foreground window")
                      .arg(kWindowNames[window ? int(*window) : kMainWindow]);
  }
  return reached;
}

bool SessionDriver::Click(QWidget* widget, std::optional<QPoint> at, Qt::MouseButton button) {
  if (ClickOn(widget, at.value_or(widget->rect().center()), button)) return true;
  Covered(widget);
  return false;
}

void SessionDriver::Covered(QWidget* widget) {
  routeFault_ = QString("%1 is covered by another window").arg(NameOf(widget));
}

void SessionDriver::TypeOver(TextBox* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  if (text.isEmpty())
    Key(box, Qt::Key_Delete);
  else
    Keys(box, text);
}

// Ctrl+V, the paste key on every system.
void SessionDriver::PasteOver(TextBox* box, const QString& text) {
  box->setFocus();
  box->selectAll();
  QGuiApplication::clipboard()->setText(text);
  Key(box, Qt::Key_V, Qt::ControlModifier);
}

Action Do(Kind kind, int what, int how, int amount) { return {kind, what, how, amount, {}}; }
Action TypeText(int field, const QString& text) { return {Kind::Type, field, 0, 0, text}; }
Action OpenFrom(int field, OpenRoute route) {
  return Do(Kind::Open, int(field % 2 ? Window::Humidity : Window::Temperature), route, field / 2);
}
Action SlideByKey(int slider, int key, KeyHold hold) {
  return Do(Kind::Slide, slider, ByKey, hold * kSliderKeyCount + key);
}
Action SlideByWheel(int slider, bool up, WheelHold hold) { return Do(Kind::Slide, slider, ByWheel, hold * 2 + up); }
Action DragTo(int slider, int position) { return Do(Kind::Slide, slider, ByDrag, position); }
Action ClickOnTrack(int slider, int percent) { return Do(Kind::Slide, slider, ByTrackClick, percent); }
Action PressIn(int window, WindowKey key) { return Do(Kind::Press, window, key); }
Action EditAtTheEnd(int field, int backspaces, const QString& typed) {
  return {Kind::Edit, field, AtTheEnd, backspaces, typed};
}
Action UndoIn(int field) { return Do(Kind::Edit, field, ByUndo); }
Action RedoIn(int field, bool ctrlY) { return Do(Kind::Edit, field, ByRedo, ctrlY); }
Action FromMenu(int field, FieldEntry entry, OpenRoute route) { return Do(Kind::MenuEntry, field, route, entry); }
Action RightClickOn(int window, int control) { return Do(Kind::RightClick, window, control); }

QString Script(const std::vector<Action>& actions) {
  QStringList lines;
  for (const Action& action : actions) lines << Describe(action);
  return lines.join("; ");
}

std::optional<QString> SessionDriver::Replay(const std::vector<Action>& actions) {
  Restart();
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (auto fault = Step(actions[i])) return QString("after action %1: %2").arg(i + 1).arg(*fault);
  return std::nullopt;
}

std::optional<QString> SessionDriver::Step(const Action& action) {
  focusReturns_ = false;
  mainInFrontAsAWindowWent_.reset();
  routeFault_.reset();
  const QList<QPointer<QWidget>> shownBefore = ShownWindows();
  const bool mainWasShown = MainShown();
  Perform(action);
  if (routeFault_) return routeFault_;
  // The main window loaded anew asks to be activated, which the window system does a moment later.
  if (!mainWasShown && MainShown()) {
    (void)QTest::qWaitFor([] { return ActiveWindow() == &main(); }, 2000);
    openedUnrested_ = os::Native();
  }
  if (os::Native() && (AnyClosed(shownBefore) || action.kind == Kind::AlwaysOnTop)) {
    AwaitActivationAtRest();
    openedUnrested_ = false;
  }
  if (!MainShown() && std::none_of(std::begin(kAll), std::end(kAll), Shown)) Restart();
  return Check();
}

void SessionDriver::Restart() {
  CloseEveryWindow();
  QLocale::setDefault(locale_);
  // The user starts where the program comes up: in front, with the focus on the first field.
  if (!StartProgram()) qWarning("the main window did not come up active");
  model_ = SessionModel::Started();
  openedUnrested_ = os::Native();
  // Whatever the user last put there, by this program or another.
  model_.clipboard = QGuiApplication::clipboard()->text();
}

void SessionDriver::Perform(const Action& a) {
  const bool mainUp = MainShown();
  switch (a.kind) {
    case Kind::Type: return Type(a);
    case Kind::Calculate:
    case Kind::CalculateByEnter:
      if (!mainUp) return;
      BringMainForward(main().Command1);
      if (a.kind == Kind::Calculate)
        Click(main().Command1);
      else
        Key(main().Command1, Qt::Key_Return);
      model_.mainFocus = 4;
      return model_.Recalculate();
    case Kind::DewPoint:
      if (!mainUp) return;
      if (MenuByKeys(a))
        ChooseByKeys({Qt::Key_Right, Qt::Key_Return});
      else
        ClickOnMenuBar(main().DewPoint);
      model_.DewPoint();
      return;
    case Kind::AlwaysOnTop:
      if (!mainUp) return;
      // A greyed command does nothing.
      if (MenuByKeys(a))
        ChooseByKeys({Qt::Key_Down, Qt::Key_Return});
      else
        ChooseFromView(main().mnuTopmost, "Always On Top");
      if (routeFault_) return;
      if (model_.topmostUnavailable.isEmpty()) model_.topmostChecked = !model_.topmostChecked;
      return;
    case Kind::Open:
      // Density closes as soon as it loses the activation, which the window system may yet give to a window
      // that opened just now.
      if (Window(a.what) == Window::Density) LetActivationRest();
      if (MenuByKeys(a) && a.what != int(Window::Temperature) && a.what != int(Window::Humidity))
        return OpenByKeys(Window(a.what));
      return Open(Window(a.what), a.how % OpenRoutes, a.amount % 2);
    case Kind::Close: return Close(Window(a.what));
    case Kind::Slide: return Slide(a);
    case Kind::Scale: return ChooseScale(Scale(a.what + 1), a.how);
    case Kind::SettingsOk:
      if (!Shown(Window::Settings)) return;
      BringForward(Form5::Get().Button1);
      if (!Click(Form5::Get().Button1)) return;
      focusReturns_ = model_.mainLoaded;
      model_.CloseSettings();
      return;
    case Kind::CloseMain:
      // From the taskbar, which closes a window without bringing it forward.
      if (!mainUp) return;
      main().close();
      model_.mainLoaded = false;
      return;
    case Kind::Press: return Press(a.what, WindowKey(a.how));
    case Kind::SettingsKey: return PressInSettings(SettingsKeyName(a.how % SettingsKeys));
    case Kind::Edit: return Edit(a);
    case Kind::MenuEntry: return ChooseFromMenu(a);
    case Kind::RightClick: return RightClick(a.what, a.how);
  }
}

void SessionDriver::Type(const Action& a) {
  if (!MainShown()) return;
  BringMainForward(FieldBox(a.what));
  // Long texts and those beyond Latin-1 arrive by the clipboard.
  const bool pasted = a.text.size() > 40 || a.text.toLatin1() != a.text.toUtf8();
  if (pasted)
    PasteOver(FieldBox(a.what), a.text);
  else
    TypeOver(FieldBox(a.what), a.text);
  model_.Type(a.what, a.text, pasted);
  model_.mainFocus = a.what;
}

void SessionDriver::Edit(const Action& a) {
  if (!MainShown()) return;
  TextBox* box = FieldBox(a.what);
  BringMainForward(box);
  if (a.how % EditWays == ByUndo) {
    if (!Key(box, Qt::Key_Z, Qt::ControlModifier)) return;
    model_.Undo(a.what);
  } else if (a.how % EditWays == ByRedo) {
    const Chord redo = RedoKey(a);
    if (!Key(box, redo.key, redo.modifiers)) return;
    model_.Redo(a.what);
  } else {
    bool reached = Key(box, Qt::Key_End);
    for (int i = 0; i < a.amount && reached; ++i) reached = Key(box, Qt::Key_Backspace);
    if (!reached || (!a.text.isEmpty() && !Keys(box, a.text))) return;
    model_.Edit(a.what, a.amount, a.text);
  }
  model_.mainFocus = a.what;
}

void SessionDriver::Open(Window window, int route, int second) {
  if (!MainShown()) return;
  const bool adjuster = window == Window::Temperature || window == Window::Humidity;
  if (!adjuster) {
    if (window == Window::About) {
      ClickOnMenuBar(main().About);
    } else if (window == Window::Density) {
      ChooseFromView(main().Transparency, "Density");
    } else {
      ChooseFromView(main().Settings, "Settings");
    }
    if (routeFault_) return;
    model_.Open(window);
    if (model_.open.count(window)) AwaitForward(window);
    return;
  }
  const int index = FieldOf(window, second);
  TextBox* box = FieldBox(index);
  switch (route) {
    case ByDoubleClick:
      BringMainForward(box);
      if (!DoubleClickOn(box, box->rect().center())) return Covered(box);
      model_.CursorMoves(index);
      break;
    case ByF4:
    case ByAltDown:
      BringMainForward(box);
      Key(box, route == ByF4 ? Qt::Key_F4 : Qt::Key_Down, route == ByF4 ? Qt::NoModifier : Qt::AltModifier);
      break;
    default: OpenByContextMenu(box, route); break;
  }
  model_.mainFocus = index;
  if (route == ByMenuKeyThenEsc || routeFault_) return;
  model_.Open(window);
  AwaitForward(window);
}

// A command of the menu bar chosen with keys where the main window's focus is: Alt takes the bar to View,
// Right walks along the bar, Down opens View at its first command and walks it, Enter chooses.
// Qt's bar starts from the entry under the pointer, so the pointer leaves the bar first, as a typing user's has.
void SessionDriver::ChooseByKeys(std::initializer_list<Qt::Key> path) {
  BringMainForward();
  if (routeFault_) return;
  MovePointerAway();
  const auto target = [] {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget() ? QApplication::focusWidget() : static_cast<QWidget*>(&main());
  };
  if (!Key(target(), Qt::Key_Alt)) return;
  for (Qt::Key key : path)
    if (!Key(target(), key)) return;
}

void SessionDriver::OpenByKeys(Window window) {
  if (!MainShown()) return;
  if (window == Window::About)
    ChooseByKeys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Return});
  else if (window == Window::Density)
    ChooseByKeys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
  else
    ChooseByKeys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
  model_.Open(window);
  if (model_.open.count(window)) AwaitForward(window);
}

// A window opened comes up in front, where the system shows it a moment later: the user's next action
// comes after that.
void SessionDriver::AwaitForward(Window window) {
  const QPointer<QWidget> widget(LoadedWindow(window));
  const bool forward = QTest::qWaitFor([&widget] { return widget && ActiveWindow() == widget; }, 2000);
  // Where the window manager shows it active with the keyboard's focus elsewhere, the user clicks it.
  if (!forward && !(widget && ShownActiveWithoutTheFocus(widget) && Activate(widget)))
    routeFault_ =
        QString("the %1 window does not come forward when opened: %2").arg(kWindowNames[int(window)], WhatIsActive());
  else
    openedUnrested_ = os::Native();
}

// The field's context menu, opened by the route, its first entry chosen as it was opened, or closed by Esc.
void SessionDriver::OpenByContextMenu(QWidget* field, int route) {
  QMenu* menu = OpenContextMenu(field, route);
  if (!menu) return;
  if (route == ByMenuKeyThenEsc)
    Key(menu, Qt::Key_Escape);
  else
    ChooseEntry(menu, menu->actions().first(), route);
  KeyboardBackAfterMenu(field->window());
}

// The field's context menu, opened from the keyboard (Shift+F10 or the Menu key, as the system takes them)
// with the mouse far away, or by the right button. A menu from the keyboard opens at the field.
QMenu* SessionDriver::OpenContextMenu(QWidget* field, int route) {
  BringMainForward(field);
  // A user's next key comes after the field has been drawn, its text scrolled to the cursor.
  QCoreApplication::processEvents();
  if (route == ByMouseMenu) {
    // The right button, from which Qt makes the context-menu event.
    if (!Click(field, QPoint(8, 4), Qt::RightButton)) return nullptr;
  } else {
    MovePointerAway();
    if (!(route == ByShiftF10 ? PressShiftF10 : PressMenuKey)(field->window())) {
      routeFault_ = "the main window is not the system's foreground window";
      return nullptr;
    }
  }
  QMenu* menu = OpenedMenu();
  if (!menu) {
    routeFault_ = "no context menu opens";
    return nullptr;
  }
  // On the field's row, at its text cursor or the click (pushed left by the screen's edge, maybe), and so
  // not at the mouse, which is away from the row where the system lets a program move it.
  const QRect onScreen = QRect(field->mapToGlobal(QPoint(0, 0)), field->size()).adjusted(0, -8, 0, 8);
  if (menu->y() < onScreen.top() || menu->y() > onScreen.bottom())
    routeFault_ = QString("the context menu opens at %1,%2, the field's row is %3 to %4, the mouse at %5,%6")
                      .arg(menu->x())
                      .arg(menu->y())
                      .arg(onScreen.top())
                      .arg(onScreen.bottom())
                      .arg(QCursor::pos().x())
                      .arg(QCursor::pos().y());
  const QString first = menu->actions().first()->text();
  if (!first.startsWith("Open the ")) routeFault_ = "the context menu's first entry is " + first;
  return menu;
}

// An entry chosen as the menu was opened: from the keyboard, Down until it lights up, then Enter; with the
// mouse, a click on it.
void SessionDriver::ChooseEntry(QMenu* menu, QAction* entry, int route) {
  if (route == ByMouseMenu) return ClickEntry(menu, entry, "the context menu's " + entry->text());
  for (int step = 0; step < menu->actions().size() && menu->activeAction() != entry; ++step)
    if (!Key(menu, Qt::Key_Down)) return;
  if (menu->activeAction() != entry) {
    routeFault_ = QString("Down never reaches the context menu's %1").arg(entry->text());
    return;
  }
  Key(menu, Qt::Key_Return);
}

// The pointer goes to the entry, which lights up under it, before the click. Qt's menus take a click where the
// pointer has not moved since they opened for the end of the click that opened them.
void SessionDriver::ClickEntry(QMenu* menu, QAction* entry, const QString& name) {
  const QPoint at = menu->actionGeometry(entry).center();
  if (!MovePointerOnto(menu, at)) {
    routeFault_ = name + " is covered by another window";
    return;
  }
  if (!QTest::qWaitFor([menu, entry] { return menu->activeAction() == entry; }, 2000)) {
    routeFault_ = name + " does not light up under the pointer";
    return;
  }
  Click(menu, at);
}

// An entry of the main window's menu bar clicked, the window brought forward first.
bool SessionDriver::ClickOnMenuBar(QAction* entry) {
  BringMainForward();
  return !routeFault_ && Click(main().menuBar(), main().menuBar()->actionGeometry(entry).center());
}

// A command of the View menu chosen with the mouse: a click on View on the menu bar, then on the command. A
// greyed command takes no click: the user leaves the menu by Esc.
void SessionDriver::ChooseFromView(QAction* command, const char* name) {
  if (!ClickOnMenuBar(main().View->menuAction())) return;
  QMenu* menu = OpenedMenu();
  if (menu != main().View) {
    routeFault_ = "View's menu does not open under the click";
    return;
  }
  if (command->isEnabled())
    ClickEntry(menu, command, QString("View's ") + name);
  else
    Key(menu, Qt::Key_Escape);
  KeyboardBackAfterMenu(&main());
}

// An entry of a field's context menu. Cut, Copy, Paste and Delete act on the whole text, which Select All
// from the same menu chooses first, where it is offered (not where all of it is chosen already). An entry
// not offered is greyed: the user leaves the menu by Esc.
void SessionDriver::ChooseFromMenu(const Action& a) {
  if (!MainShown()) return;
  TextBox* box = FieldBox(a.what);
  const int route = MenuRouteOf(a);
  const auto entry = FieldEntry(a.amount % FieldEntries);
  model_.mainFocus = a.what;
  for (const FieldEntry step : {SelectsAllFirst(entry) ? SelectAllEntry : entry, entry}) {
    QMenu* menu = OpenContextMenu(box, route);
    if (!menu) return;
    QAction* action = EntryOf(menu, step);
    if (!action) {
      routeFault_ = QString("the context menu has no %1").arg(kFieldEntryNames[step]);
      return;
    }
    // Select All is greyed where the text is empty or chosen whole already, which the model does not follow.
    const bool offered = step == SelectAllEntry ? action->isEnabled() : model_.Offers(a.what, step);
    if (action->isEnabled() != offered) {
      routeFault_ = QString("the context menu's %1 is %2")
                        .arg(kFieldEntryNames[step], action->isEnabled() ? "offered" : "greyed");
      return;
    }
    if (offered)
      ChooseEntry(menu, action, route);
    else
      Key(menu, Qt::Key_Escape);
    if (routeFault_) return;
    // Either way, after Select All the whole text is chosen.
    if (offered || step == SelectAllEntry) model_.Choose(a.what, step);
    KeyboardBackAfterMenu(&main());
    if (step == entry) return;
  }
}

// The model says where the thumb goes, by this system's convention; the program is then read.
void SessionDriver::Slide(const Action& a) {
  Slider* slider = SliderNumber(a.what);
  if (!slider) return;
  const SliderRange range = RangeOf(a.what);
  const int before = model_.positions[a.what];
  int after = before;
  switch (a.how) {
    case ByKey: {
      const int hold = KeyHoldOf(a.amount);
      const Qt::Key key =
          hold == NumLockOn ? WithNumLockOn(kSliderKeys[KeyOf(a.amount)]) : kSliderKeys[KeyOf(a.amount)];
      BringForward(slider);
      if (!Key(slider, key, kKeyHoldModifiers[hold])) return;
      after = AfterKey(range, before, key, kKeyHoldModifiers[hold], kCommonControlsSlider);
      break;
    }
    case ByWheel: {
      // The wheel turns what is under the pointer, in a window in front or not; the keys held with it go to
      // the window in front, which the user brings forward first.
      const Qt::KeyboardModifiers held = kWheelModifiers[WheelHoldOf(a.amount)];
      if (held != Qt::NoModifier && (!BringForward(slider) || !Reached(AwaitForeground(slider->window()), slider)))
        return;
      if (!TurnWheelOver(slider, WheelUpOf(a.amount), held)) return Covered(slider);
      after = AfterWheel(range, before, WheelUpOf(a.amount), held);
      break;
    }
    case ByDrag:
    case ByTrackClick: {
      BringForward(slider);
      const std::optional<int> moved =
          a.how == ByDrag ? Drag(slider, range, before, a.amount) : ClickTrack(slider, range, before, a.amount);
      if (!moved) return Covered(slider);
      after = *moved;
      break;
    }
    default:
      QAccessible::queryAccessibleInterface(slider)->valueInterface()->setCurrentValue(a.amount);
      after = Within(range, a.amount);
      break;
  }
  if (after == before) return;
  model_.LoadMainIfClosed();
  model_.Slide(a.what, after);
}

void SessionDriver::ChooseScale(Scale scale, int byScreenReader) {
  if (!Shown(Window::Settings)) return;
  OptionButton* option = ScaleOptions()[int(scale) - 1];
  if (byScreenReader) {
    // A toggle of the option already chosen changes nothing.
    if (option->isChecked()) return;
    QAccessible::queryAccessibleInterface(option)->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
  } else {
    BringForward(option);
    if (!Click(option)) return;
    model_.settingsFocus = int(scale);
  }
  model_.LoadMainIfClosed();
  model_.ChooseScale(scale);
}

// By its close box, which brings the window forward first.
void SessionDriver::Close(Window window) {
  QWidget* widget = LoadedWindow(window);
  if (!widget || !widget->isVisible()) return;
  const QPointer<QWidget> guard(widget);
  Activate(widget);
  if (guard) widget->close();
  Closed(window);
}

void SessionDriver::Closed(Window window) {
  focusReturns_ = model_.mainLoaded;
  if (window == Window::Settings) model_.CloseSettings();
  model_.open.erase(window);
}

// The right button on a control that is not a field, through its window, which it brings forward. The toolkit
// gives the focus to a control that takes it from a click, whichever button clicks, on every system; nothing
// else happens.
void SessionDriver::RightClick(int window, int control) {
  const bool shown = window == kMainWindow ? MainShown() : Shown(Window(window));
  if (!shown) return;
  QWidget* target = RightClickTarget(window, control);
  const QPointer<QWidget> guard(target->window());
  if (!Activate(target->window())) {
    if (guard)
      routeFault_ = QString("the %1 window does not come forward: %2").arg(kWindowNames[window], WhatIsActive());
    return;
  }
  if (!Click(target, target->rect().center(), Qt::RightButton)) return;
  if (window == kMainWindow && target == main().Command1) model_.mainFocus = 4;
  if (window == int(Window::Settings)) model_.settingsFocus = control % 5;
}

// A key pressed where the window's focus is, the window brought forward.
void SessionDriver::Press(int window, WindowKey key) {
  QWidget* widget = window == kMainWindow ? (MainShown() ? &main() : nullptr) : LoadedWindow(Window(window));
  if (!widget || !widget->isVisible()) return;
  const QPointer<QWidget> guard(widget);
  if (!Activate(widget)) {
    // A window that closed itself meanwhile is for the comparison to judge.
    if (guard)
      routeFault_ = QString("the %1 window does not come forward: %2").arg(kWindowNames[window], WhatIsActive());
    return;
  }
  if (key == AltF4) {
    if (!PressAltF4(widget)) {
      routeFault_ = QString("the %1 window is not the system's foreground window").arg(kWindowNames[window]);
      return;
    }
    if (window == kMainWindow)
      model_.mainLoaded = false;
    else
      Closed(Window(window));
    return;
  }
  QWidget* focus = widget->focusWidget() ? widget->focusWidget() : widget;
  const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab};
  if (!Key(focus, keys[key], key == ShiftTab ? Qt::ShiftModifier : Qt::NoModifier)) return;
  const bool mainLoaded = model_.mainLoaded;
  if (model_.PressIn(window == kMainWindow ? std::nullopt : std::optional<Window>(Window(window)), key == Escape,
                     key == Enter,
                     key == Tab        ? 1
                     : key == ShiftTab ? -1
                                       : 0))
    focusReturns_ = mainLoaded;
}

// Up, Down or Space where Settings' focus is, the window brought forward.
void SessionDriver::PressInSettings(SettingsKeyName key) {
  if (!Shown(Window::Settings)) return;
  Form5& settings = Form5::Get();
  if (!Activate(&settings)) {
    routeFault_ = "the Settings window does not come forward: " + WhatIsActive();
    return;
  }
  const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Space};
  if (!Key(settings.focusWidget() ? settings.focusWidget() : &settings, keys[key])) return;
  const bool mainLoaded = model_.mainLoaded;
  if (model_.SettingsKey(key == UpKey ? -1 : key == DownKey ? 1 : 0)) focusReturns_ = mainLoaded;
}

std::optional<QString> SessionDriver::Check() {
  if (QApplication::activePopupWidget()) return "a menu is left open";
  for (Window window : kAll) {
    int copies = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && LoadedWindow(window) && widget->metaObject() == LoadedWindow(window)->metaObject())
        ++copies;
    if (copies > 1) return QString("%1 copies of the %2 window").arg(copies).arg(kWindowNames[int(window)]);
    if (Shown(window) != bool(model_.open.count(window)))
      return QString("the %1 window is %2").arg(kWindowNames[int(window)], Shown(window) ? "open" : "closed");
  }
  if (MainShown() != model_.mainLoaded) return QString("the main window is %1").arg(MainShown() ? "open" : "closed");
  if (QGuiApplication::clipboard()->text() != model_.clipboard)
    return QString("the clipboard holds %1, not %2")
        .arg(Quoted(QGuiApplication::clipboard()->text()), Quoted(model_.clipboard));
  if (!model_.mainLoaded) return std::nullopt;
  if (auto fault = CheckSliderWindows()) return fault;
  if (auto fault = CheckFocus()) return fault;
  for (int index = 0; index < 4; ++index) {
    const QString shown = FieldBox(index)->Text();
    if (shown != model_.fields[index])
      return QString("%1 shows %2, not %3").arg(kFieldNames[index], Quoted(shown), Quoted(model_.fields[index]));
  }
  for (int index = 0; index < 4; ++index)
    if (FieldBox(index)->fault() != model_.marks[index])
      return QString("%1's mark says %2, not %3")
          .arg(kFieldNames[index], Quoted(FieldBox(index)->fault()), Quoted(model_.marks[index]));
  if (main().Label1->toolTip() != model_.firstResultFault || main().Label8->toolTip() != model_.secondResultFault)
    return QString("the results' tool tips say %1 and %2, not %3 and %4")
        .arg(Quoted(main().Label1->toolTip()), Quoted(main().Label8->toolTip()), Quoted(model_.firstResultFault),
             Quoted(model_.secondResultFault));
  for (Label* label : {main().Label5, main().Label3})
    if (label->Caption() != model_.unitLabel)
      return QString("a unit label shows %1, not %2").arg(label->Caption(), model_.unitLabel);
  if (Module1::TempScale != int(model_.scale)) return QString("the scale is %1").arg(Module1::TempScale);
  if (Shown(Window::Settings) && !ScaleOptions()[int(model_.scale) - 1]->isChecked())
    return QString("Settings does not show %1 chosen").arg(kScaleNames[int(model_.scale) - 1]);
  if (main().Label1->Caption() != model_.firstResult || main().Label8->Caption() != model_.secondResult)
    return QString("the results are %1 and %2, not %3 and %4")
        .arg(Quoted(main().Label1->Caption()), Quoted(main().Label8->Caption()), Quoted(model_.firstResult),
             Quoted(model_.secondResult));
  const struct {
    const char* name;
    const QAction* item;
    QString why;
  } commands[] = {{"Always On Top", main().mnuTopmost, model_.topmostUnavailable},
                  {"Density", main().Transparency, model_.densityUnavailable}};
  for (const auto& [name, item, why] : commands)
    if (item->isEnabled() != why.isEmpty() || item->statusTip() != why)
      return QString("%1 is %2, saying %3, not %4")
          .arg(name, item->isEnabled() ? "available" : "greyed", Quoted(item->statusTip()), Quoted(why));
  if (main().mnuTopmost->isChecked() != model_.topmostChecked)
    return QString("Always On Top is %1checked").arg(model_.topmostChecked ? "not " : "");
  // The window system takes the program's word a moment later.
  if (!QTest::qWaitFor([this] { return InTopmostBand(&main()) == model_.topmostChecked; }, 2000))
    return QString("Always On Top is %1checked, but the window is %2top-most")
        .arg(model_.topmostChecked ? "" : "not ", model_.topmostChecked ? "not " : "");
  const int drawn = model_.opacity.value_or(255);
  if (!QTest::qWaitFor([drawn] { return DrawnOpacity(&main()) == drawn; }, 2000))
    return QString("the main window is drawn with opacity %1, not %2").arg(DrawnOpacity(&main())).arg(drawn);
  const auto alpha = GetLayeredWindowAttributes(main().hWnd());
  if (alpha != model_.opacity)
    return QString("the main window's opacity is %1, not %2").arg(alpha ? *alpha : -1).arg(model_.opacity.value_or(-1));
  if ((GetWindowLongA(main().hWnd(), GWL_EXSTYLE) & WS_EX_LAYERED) && !alpha)
    return "the main window is layered without an opacity";
  return std::nullopt;
}

// Where the focus is in the main window and in Settings, and the main window active again after the
// active window closed.
std::optional<QString> SessionDriver::CheckFocus() {
  if (focusReturns_ && MainShown()) {
    // On Windows' own platform where other windows are open, a window manager that gives the focus to a window
    // of its choosing (as Wine's under jwm does) has the last word; what the program asked for shows in the
    // system's foreground window as the closed window went.
    if (os::Native() && std::any_of(std::begin(kAll), std::end(kAll), Shown)) {
      if (mainInFrontAsAWindowWent_ != true)
        return QString("the main window was not the system's foreground window as the window closed");
    } else if (!QTest::qWaitFor([] { return ActiveWindow() == &main(); }, 2000)) {
      return QString("the main window is not active after the window closed, but %1")
          .arg(ActiveWindow() ? ActiveWindow()->metaObject()->className() : "none");
    }
  }
  if (main().focusWidget() != MainControl(model_.mainFocus))
    return QString("the main window's focus is on %1, not %2")
        .arg(ControlName(main().focusWidget(), MainControl, kMainControlNames), kMainControlNames[model_.mainFocus]);
  if (Shown(Window::Settings) && Form5::Get().focusWidget() != SettingsControl(model_.settingsFocus))
    return QString("Settings' focus is on %1, not %2")
        .arg(ControlName(Form5::Get().focusWidget(), SettingsControl, kSettingsControlNames),
             kSettingsControlNames[model_.settingsFocus]);
  return std::nullopt;
}

// Every open slider window: each thumb where the model put it, its drag tip's text, the labels.
std::optional<QString> SessionDriver::CheckSliderWindows() {
  for (int index = 0; index < kSliderCount; ++index) {
    const Slider* slider = SliderNumber(index);
    if (!slider) continue;
    if (slider->Value() != model_.positions[index])
      return QString("the %1 is at %2, not %3")
          .arg(kSliderNames[index])
          .arg(slider->Value())
          .arg(model_.positions[index]);
    if (slider->Text() != model_.tips[index])
      return QString("the %1's drag tip says %2, not %3")
          .arg(kSliderNames[index], Quoted(slider->Text()), Quoted(model_.tips[index]));
  }
  struct LabelShown {
    const char* name;
    const Label* label;
    QString expected;
  };
  QList<LabelShown> labels;
  if (Shown(Window::Humidity))
    labels << LabelShown{"Relative Humidity's Label1", Form3::Get().Label1, model_.humidityLabels[0]}
           << LabelShown{"Relative Humidity's Label2", Form3::Get().Label2, model_.humidityLabels[1]};
  if (Shown(Window::Temperature))
    labels << LabelShown{"Temperature's Label1", Form4::Get().Label1, model_.temperatureLabels[0]}
           << LabelShown{"Temperature's Label3", Form4::Get().Label3, model_.temperatureLabels[1]}
           << LabelShown{"Temperature's Label4", Form4::Get().Label4, model_.temperatureLabels[2]}
           << LabelShown{"Temperature's Label2", Form4::Get().Label2, model_.temperatureLabels[3]};
  for (const auto& [name, label, expected] : labels)
    if (label->Caption() != expected)
      return QString("%1 shows %2, not %3").arg(name, Quoted(label->Caption()), Quoted(expected));
  return std::nullopt;
}

std::vector<Action> Shrunk(SessionDriver& driver, std::vector<Action> actions) {
  QElapsedTimer clock;
  clock.start();
  const auto inTime = [&clock] { return clock.elapsed() < 120'000; };
  for (std::size_t piece = actions.size() / 2; piece >= 1 && inTime(); piece /= 2) {
    for (std::size_t start = 0; start + piece <= actions.size() && inTime();) {
      std::vector<Action> shorter = actions;
      shorter.erase(shorter.begin() + start, shorter.begin() + start + piece);
      if (driver.Replay(shorter))
        actions = shorter;
      else
        start += piece;
    }
  }
  return actions;
}
