// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>
#include <optional>
#include <set>

#include "FieldUndo.h"
#include "GuiTest.h"
#include "SliderConvention.h"
#include "tests/reference/ScaleReference.h"

// The sliders, in the order of their windows: Density, the two humidities, the two temperatures.
enum SliderIndex {
  DensitySlider,
  FirstHumiditySlider,
  SecondHumiditySlider,
  FirstTemperatureSlider,
  SecondTemperatureSlider,
  kSliderCount
};

// The line edit's own entries of a field's context menu, below the program's.
enum FieldEntry { UndoEntry, RedoEntry, CutEntry, CopyEntry, PasteEntry, DeleteEntry, SelectAllEntry, FieldEntries };

// What a user should see, worked out from what the user did and the formulas alone: it never asks the
// program how to compute anything.
struct SessionModel {
  bool mainLoaded = true;
  // Text1, Text2, Text3, Text4, exactly as shown.
  std::array<QString, 4> fields;
  Scale scale = Scale::Fahrenheit;
  QString firstResult, secondResult;  // Label1, Label8
  // Why each result is blank, in its tool tip; empty where it is not.
  QString firstResultFault, secondResultFault;
  // Each field's mark: why the last operation that read it could not use it; empty where it could, and
  // gone once its text changes.
  std::array<QString, 4> marks;
  // What Ctrl+Z takes back in each field, and Redo puts again.
  std::array<FieldUndo, 4> undo;
  // The clipboard's text: what the user last cut, copied or pasted.
  QString clipboard;
  bool topmostChecked = true;
  // Why Always On Top and Density are greyed, where the desktop cannot do what they ask (Wayland gives a
  // client no top-most band and no opacity of its own choosing); empty where they are not.
  QString topmostUnavailable, densityUnavailable;
  std::optional<int> opacity;  // the last byte set, nothing until the first
  std::set<Window> open;
  // Each slider's position while its window is open, and its drag tip's text: nothing until it moves.
  std::array<int, kSliderCount> positions{};
  std::array<QString, kSliderCount> tips;
  // The Relative Humidity window's labels (under Slider1, under Slider2), and the Temperature window's
  // (below and above Slider1, below and above Slider2).
  std::array<QString, 2> humidityLabels;
  std::array<QString, 4> temperatureLabels;
  // The main window's two unit labels: as designed ("ºF", with the masculine ordinal) until Settings writes
  // the scale's own symbol there, on opening, on closing and on every choice it takes.
  QString unitLabel = QStringLiteral(u"\u00BAF");
  // Where the focus is: in the main window a field (0 to 3) or Calculate (4); in Settings, OK (0) or a
  // scale's option (1 to 4).
  int mainFocus = 0, settingsFocus = 0;

  // The main window as its load leaves it.
  static SessionModel Started();
  // The main window loaded anew, its defaults back, where a secondary window reaches it after it was closed.
  void LoadMainIfClosed();

  // Text typed or pasted over a field's text.
  void Type(int field, const QString& text, bool pasted = false);
  // At the end of a field's text: Backspace pressed a number of times, then characters typed.
  void Edit(int field, int backspaces, const QString& typed);
  // Ctrl+Z in a field, and Redo.
  void Undo(int field);
  void Redo(int field);
  // Whether a field's context menu offers an entry, where Select All chose the whole text before all but Undo
  // and Redo.
  bool Offers(int field, FieldEntry entry) const;
  // An entry the context menu offers, chosen; Cut, Copy, Paste and Delete over the whole text.
  void Choose(int field, FieldEntry entry);
  // A field's cursor moved, where it has text: by a double click, or by Tab or Shift+Tab, which select the
  // whole text as they enter it.
  void CursorMoves(int field);
  // The two results recomputed from the fields, which it marks; an empty second temperature leaves them.
  void Recalculate();
  // The dew point of the first temperature and humidity written into Text3, then the results; nothing
  // written when either field cannot be read.
  void DewPoint();
  // The temperature fields converted to the chosen scale; a field that cannot be converted stops it.
  void ChooseScale(Scale chosen);
  // Up (-1), Down (1) or Space (0) where Settings' focus is: on OK an arrow goes along the tab chain to the
  // chosen option, and Space presses OK; among the options (above one another, Celsius at the top) an arrow
  // goes to the next above or below, choosing it if the one it leaves was chosen; Space chooses the option
  // with the focus. True when the key closed the window.
  bool SettingsKey(int arrow);
  // Settings closed, by OK or otherwise: its unload writes the unit, into a main window loaded again where
  // it was closed.
  void CloseSettings();
  // A window opened: where a slider window was closed, its load step places its sliders and writes its
  // labels (the Temperature window first writes 0 into an empty temperature).
  void Open(Window window);
  // A window the user brought forward (the main window: nothing). The Density window, which has the focus on
  // its slider whenever it is open, loses it to any other and closes.
  void CameForward(std::optional<Window> window);
  // A slider moved by the user to a position, and what its window writes.
  void Slide(int slider, int position);
  // Esc, Enter or Tab (step 1, or -1 for Shift+Tab) where the focus of a window is, or of the main window
  // (nothing). True when the key closed the window.
  bool PressIn(std::optional<Window> window, bool escape, bool enter, int tabStep);

 private:
  void Change(int field, const QString& text);
  void Write(int field, const QString& text);
  void OpenHumidity();
  void OpenTemperature();
};

// A field's text as a number in the user's locale; nothing when it is not a finite number.
std::optional<double> NumberIn(const QString& text);
// Why an operation cannot use a field's text: empty where it can (an empty field too, unless the operation
// needs a number from it).
QString MarkOf(const QString& text, bool needsANumber = false);
// A number as a field shows it: 15 significant digits, no trailing zeros, no separator for a whole number,
// exponent form (1E+15, 1E-05) where C's %G writes it, and the locale's decimal separator.
QString FieldText(double x);
// The unit symbol of a scale on the main window.
QString UnitSymbol(Scale scale);
// Each slider's steps, as the windows are designed.
SliderRange RangeOf(int slider);
