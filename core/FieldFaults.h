// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFlags>
#include <QString>
#include <optional>

namespace Module1 {

// The main window's entry fields, as the core names them when it reports what it could not read.
enum class Field { FirstTemperature = 0x1, FirstHumidity = 0x2, SecondTemperature = 0x4, SecondHumidity = 0x8 };
Q_DECLARE_FLAGS(Fields, Field)
Q_DECLARE_OPERATORS_FOR_FLAGS(Fields)

// What an operation says of the fields it read: every one of them, and those it could not read.
struct FieldFaults {
  Fields read;
  Fields unreadable;
  bool operator==(const FieldFaults&) const = default;
};

// A field's text as an operation sees it.
struct FieldValue {
  bool empty;
  std::optional<double> number;  // nothing when empty or not a number
};

// Reads the fields of one operation and keeps its report. The one rule: a field cannot be read when
// its text is not a number, or when it is empty and the operation needs a number from it.
class FieldReader {
 public:
  enum Need { EmptyIsFine, NeedsANumber };

  FieldValue Read(Field field, const QString& text, Need need = EmptyIsFine);
  // A field read as a number that the operation still cannot use, such as one whose conversion leaves
  // the double range.
  void Refuse(Field field) { faults_.unreadable |= field; }

  FieldFaults faults() const { return faults_; }

 private:
  FieldFaults faults_;
};

}  // namespace Module1
