// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLocale>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QString>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "SessionModel.h"

namespace platform {
class TextBox;
}

enum class Kind {
  Type,
  Calculate,
  CalculateByEnter,
  DewPoint,
  AlwaysOnTop,
  Open,
  Close,
  Slide,
  Scale,
  SettingsOk,
  CloseMain,
  Press,
  SettingsKey,
  Edit,
  MenuEntry,
  RightClick
};

// One thing a user does. Its numbers mean what its kind says; an action that needs a window that is
// not open does nothing, so that any part of a session can be left out while shrinking.
struct Action {
  Kind kind;
  int what = 0;  // field, window, slider or scale
  int how = 0;   // the route: mouse, keys, wheel, screen reader ...
  int amount = 0;
  QString text;
};
Q_DECLARE_METATYPE(std::vector<Action>)

// The routes to an adjuster window from its field, and one that turns back: the Menu key, then Esc.
enum OpenRoute { ByDoubleClick, ByF4, ByAltDown, ByShiftF10, ByMenuKey, ByMouseMenu, ByMenuKeyThenEsc, OpenRoutes };
// The ways a slider moves: its keys, the wheel, a screen reader, the thumb dragged with the mouse, and a click
// on its track.
enum SlideWay { ByKey, ByWheel, ByScreenReader, ByDrag, ByTrackClick, SlideWays };
// How a slider key is held: bare, from the keypad with NumLock off or on, with Shift, Ctrl or Alt, with Ctrl+Alt
// (as AltGr arrives) or Ctrl+Shift, or Shift with a keypad key while NumLock is on, which gives the navigation
// key, as Windows delivers it without Shift and X11 with Shift still held.
enum KeyHold { Bare, Keypad, Shift, Ctrl, Alt, NumLockOn, CtrlAlt, CtrlShift, ShiftNumLockOn, KeyHolds };
// What is held while the wheel turns.
enum WheelHold { WheelBare, WheelCtrl, WheelShift, WheelAlt, WheelHolds };
// The keys that every window answers or ignores, pressed where its focus is, and Alt+F4, which the system
// takes for the window.
enum WindowKey { Escape, Enter, Tab, ShiftTab, AltF4, WindowKeys };
// The keys that move among Settings' controls and press them, where its focus is.
enum SettingsKeyName { UpKey, DownKey, SpaceKey, SettingsKeys };
// What is done to a field's text where it ends: Backspace some times then keys typed, Ctrl+Z, or Redo.
enum EditWay { AtTheEnd, ByUndo, ByRedo, EditWays };
// The main window, beside the others, for a key pressed in a window.
constexpr int kMainWindow = 5;

Action Do(Kind kind, int what = 0, int how = 0, int amount = 0);
Action TypeText(int field, const QString& text);
Action OpenFrom(int field, OpenRoute route);
Action SlideByKey(int slider, int key, KeyHold hold);
Action SlideByWheel(int slider, bool up, WheelHold hold);
// The thumb dragged towards a position, which may lie beyond an end; a click on the track, a percentage of its
// length from the left or the top.
Action DragTo(int slider, int position);
Action ClickOnTrack(int slider, int percent);
Action PressIn(int window, WindowKey key);
Action EditAtTheEnd(int field, int backspaces, const QString& typed);
Action UndoIn(int field);
// Redo by Ctrl+Shift+Z, or by Ctrl+Y where the system is Windows.
Action RedoIn(int field, bool ctrlY = false);
// An entry of a field's context menu opened by Shift+F10, the Menu key or a right click.
Action FromMenu(int field, FieldEntry entry, OpenRoute route = ByMouseMenu);
// A right click on a control that is not a field: in the main window Calculate (0) or the first result (1); in
// Settings OK (0) or a scale's option (1 to 4); in a slider window its first or second slider; in the About
// box its OK.
Action RightClickOn(int window, int control);
// The number of slider keys: Up, Down, Left, Right, PageUp, PageDown, Home, End.
constexpr int kSliderKeyCount = 8;

// The actions as a script a person can follow.
QString Script(const std::vector<Action>& actions);

// Runs sessions against the model: performs each action through the widgets as a user does, tells the
// model what the user did, and compares everything the user sees.
class SessionDriver {
 public:
  explicit SessionDriver(QLocale locale);
  // Its watch on the windows calls back into this one.
  SessionDriver(const SessionDriver&) = delete;
  SessionDriver& operator=(const SessionDriver&) = delete;

  // Starts the program afresh; the failure of the first action at fault, if any.
  std::optional<QString> Replay(const std::vector<Action>& actions);
  // One action, then the comparison.
  std::optional<QString> Step(const Action& action);
  void Restart();

  const SessionModel& model() const { return model_; }

 private:
  // Waits, where a window opened just now, until the window system has done moving the activation.
  void LetActivationRest();
  bool Activate(class QWidget* window);
  bool BringForward(class QWidget* widget);
  void BringMainForward(class QWidget* control = nullptr);
  // A key, or text, for the widget that has the focus of the window in front, as the system delivers keys;
  // false, with the route at fault, where the window is not in front.
  bool Key(class QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  bool Keys(class QWidget* focus, const QString& text);
  bool Reached(bool reached, class QWidget* focus);
  // A click on a widget, by default at its middle, as the system delivers the mouse; false, with the route at
  // fault, where another window covers it.
  bool Click(class QWidget* widget, std::optional<QPoint> at = std::nullopt, Qt::MouseButton button = Qt::LeftButton);
  void Covered(class QWidget* widget);
  // Text typed over a field's whole text, or Delete over it where there is none; and the clipboard's text
  // pasted there.
  void TypeOver(platform::TextBox* box, const QString& text);
  void PasteOver(platform::TextBox* box, const QString& text);
  void Perform(const Action& a);
  void Type(const Action& a);
  void Edit(const Action& a);
  void Open(Window window, int route, int second);
  void OpenByContextMenu(class QWidget* field, int route);
  class QMenu* OpenContextMenu(class QWidget* field, int route);
  void ChooseEntry(class QMenu* menu, class QAction* entry, int route);
  void ClickEntry(class QMenu* menu, class QAction* entry, const QString& name);
  bool ClickOnMenuBar(class QAction* entry);
  void ChooseFromView(class QAction* command, const char* name);
  void ChooseFromMenu(const Action& a);
  void RightClick(int window, int control);
  void AwaitForward(Window window);
  void Slide(const Action& a);
  void ChooseScale(Scale scale, int byScreenReader);
  void Close(Window window);
  void Closed(Window window);
  void Press(int window, WindowKey key);
  void PressInSettings(SettingsKeyName key);
  void ChooseByKeys(std::initializer_list<Qt::Key> path);
  void OpenByKeys(Window window);
  std::optional<QString> Check();
  std::optional<QString> CheckSliderWindows();
  std::optional<QString> CheckFocus();

  QLocale locale_;
  SessionModel model_;
  std::optional<QString> routeFault_;
  // Whether the action just done closed the active window, which gives the focus back to the main window.
  bool focusReturns_ = false;
  // Whether a window has opened (the main window at the start among them) since the activation last rested,
  // on a window system that may yet give it the activation again.
  bool openedUnrested_ = false;
  // Whether the main window was the system's foreground window as the last window to close went, and what
  // watches for it.
  std::optional<bool> mainInFrontAsAWindowWent_;
  std::unique_ptr<QObject> closingWatch_;
};

// The shortest sequence found that still fails: halves, then ever smaller pieces, left out while the
// failure stays, for two minutes at most, which a slow system's replays would otherwise outlast.
std::vector<Action> Shrunk(SessionDriver& driver, std::vector<Action> actions);
