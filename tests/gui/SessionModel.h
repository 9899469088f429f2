// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <array>
#include <optional>
#include <set>

#include "GuiTest.h"
#include "tests/reference/ScaleReference.h"

// What a user should see, worked out from what the user did and the formulas alone: it never asks the
// program how to compute anything.
struct SessionModel {
  bool mainLoaded = true;
  // Text1, Text2, Text3, Text4: their texts, or the number the program writes there in its own way.
  std::array<QString, 4> fields;
  std::array<std::optional<double>, 4> written;
  Scale scale = Scale::Fahrenheit;
  QString firstResult, secondResult;  // Label1, Label8
  bool topmostChecked = true;
  std::optional<int> opacity;  // the last byte set, nothing until the first
  std::set<Window> open;

  // The main window as its load leaves it.
  static SessionModel Started();
  // The main window loaded anew, its defaults back, where a secondary window reaches it after it was closed.
  void LoadMainIfClosed();

  // The two results recomputed from the fields; an empty second temperature leaves them.
  void Recalculate();
  // The dew point of the first temperature and humidity written into Text3, then the results; nothing
  // written when either field cannot be read. False when the search is too long for the model to walk.
  bool DewPoint();
  // The temperature fields converted to the chosen scale; a field that cannot be converted stops it.
  void ChooseScale(Scale chosen);
  // A slider moved to a position, as its window writes it.
  void MoveHumidity(int field, int position);
  void MoveTemperature(int field, int position);
  void MoveDensity(int position);

 private:
  void Write(int field, double number);
};

// A field's text as a number in the user's locale; nothing when it is not a finite number.
std::optional<double> NumberIn(const QString& text);
// A number as a field shows it.
QString FieldText(double x);
// The unit symbol of a scale on the main window.
QString UnitSymbol(Scale scale);
