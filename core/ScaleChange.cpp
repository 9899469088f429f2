// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ScaleChange.h"

#include <cmath>

#include "core/FieldFaults.h"
#include "core/NumberText.h"
#include "core/Temperature.h"

namespace Module1 {

namespace {
// Returns the text for the field, or nothing when the field stops the change. From Fahrenheit to
// Celsius, "64.4" becomes "18".
std::optional<QString> Converted(FieldReader& reader, Field field, Conversion convert, const QString& text) {
  // The conversion is null for an unknown scale too, so then the text is also kept.
  if (!convert) return text;  // the same scale reads nothing
  const FieldValue value = reader.Read(field, text);
  if (value.empty) return text;
  if (!value.number) return std::nullopt;
  const double result = convert(*value.number);
  if (!std::isfinite(result)) {
    // The field itself held a finite number, so the overflow has to be reported here: 1e308
    // Celsius times 1.8 is beyond the doubles.
    reader.RefuseAsTooLarge(field);
    return std::nullopt;
  }
  return NumberToText(result);
}
}  // namespace

ScaleChangeResult ConvertTemperatureFields(qint16 from, qint16 to, const QString& first, const QString& second) {
  const Conversion convert = ConversionBetween(from, to);
  FieldReader reader;
  const auto newFirst = Converted(reader, Field::FirstTemperature, convert, first);
  const auto newSecond = Converted(reader, Field::SecondTemperature, convert, second);
  // Both fields or neither: one converted alone would leave the two temperatures in different
  // scales.
  if (newFirst && newSecond) return {ConvertedTemperatures{*newFirst, *newSecond}, reader.faults()};
  return {std::nullopt, reader.faults()};
}

}  // namespace Module1
