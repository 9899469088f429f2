// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFlags>
#include <QString>
#include <map>
#include <optional>

namespace Module1 {

// The main window's entry fields, as the core names them when it reports what it could not read.
enum class Field { FirstTemperature = 0x1, FirstHumidity = 0x2, SecondTemperature = 0x4, SecondHumidity = 0x8 };
Q_DECLARE_FLAGS(Fields, Field)
Q_DECLARE_OPERATORS_FOR_FLAGS(Fields)

// Why a field cannot be read: it is empty where a number is needed, its text is not a number, or its
// number is too large for the calculation (beyond doubles, as typed or once converted).
enum class Fault { Empty, NotANumber, TooLarge };

// What an operation says of the fields it read: every one of them, and those at fault, with why.
struct FieldFaults {
  Fields read;
  std::map<Field, Fault> atFault;
  bool operator==(const FieldFaults&) const = default;
};

// A field's text as an operation sees it.
struct FieldValue {
  bool empty;
  std::optional<double> number;  // nothing when empty or not a number
};

// Reads the fields of one operation and keeps its report. The one rule: a field is at fault when its
// text is not a number, or when it is empty and the operation needs a number from it.
class FieldReader {
 public:
  enum Need { EmptyIsFine, NeedsANumber };

  FieldValue Read(Field field, const QString& text, Need need = EmptyIsFine);
  // A field read as a number that the operation still cannot use: its conversion leaves the doubles.
  void RefuseAsTooLarge(Field field) { faults_.atFault[field] = Fault::TooLarge; }

  FieldFaults faults() const { return faults_; }

 private:
  FieldFaults faults_;
};

}  // namespace Module1
