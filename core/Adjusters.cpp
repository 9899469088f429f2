// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Adjusters.h"

#include <algorithm>
#include <cmath>

#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/Temperature.h"

namespace Module1 {

namespace {

constexpr int kHumidityBottom = 100;
// Steps of a quarter degree: position 0 is 100 degrees Celsius and 400 is 0 degrees.
constexpr int kTemperatureBottom = 400;
const QString kUnknown = QStringLiteral("?");

// The window writes symbols of its own: the ordinal indicator, save the Rankine symbol while opening.
struct ScaleCaptions {
  const char16_t* currentOpening;
  const char16_t* currentMoving;
  const char16_t* companionOpening;
  const char16_t* companionMoving;
  Conversion companionOfField;    // from the field's number, in the scale
  Conversion companionOfCelsius;  // from the slider's Celsius temperature
};

// Stands in where the companion scale is Celsius itself, so that every row has a function to call.
double Same(double c) { return c; }

// The rows must keep the order of the scale numbers, because the scale less one is the index. A
// number outside Celsius to Rankine gives null, which callers check before using a row.
const ScaleCaptions* CaptionsOf(qint16 scale) {
  static const ScaleCaptions captions[] = {
      {u"\u00BAC", u"\u00BAC", u"\u00BAF", u"\u00BAF", CelsiusToFahrenheit, CelsiusToFahrenheit},
      {u"\u00BAF", u"\u00BAF", u"\u00BAC", u"\u00BAC", FahrenheitToCelsius, Same},
      {u"K", u"K", u"\u00B0R", u"\u00BAR", KelvinToRankine, CelsiusToRankine},
      {u"\u00B0R", u"\u00BAR", u"K", u"K", RankineToKelvin, CelsiusToKelvin},
  };
  if (scale < Celsius || scale > Rankine) return nullptr;
  return &captions[scale - 1];
}

// A conversion of a huge number can overflow to infinity, which is shown as "?".
QString Shown(double value) { return std::isfinite(value) ? NumberToText(value) : kUnknown; }

// Clamps while still a double, because converting a double beyond the range of int is undefined.
int Clamped(double position, int bottom) { return static_cast<int>(std::clamp(position, 0.0, double(bottom))); }

}  // namespace

HumiditySliderOpening OpenHumiditySlider(Field field, const QString& text, int currentPosition) {
  FieldReader reader;
  const FieldValue h = reader.Read(field, text);
  if (h.empty) return {std::nullopt, WholeToText(kHumidityBottom - currentPosition) + "%", reader.faults()};
  if (!h.number) return {std::nullopt, kUnknown + "%", reader.faults()};
  const double position = RoundToWhole(100 - *h.number);
  // The caption comes from the rounded position before clamping: a humidity of 140 gives position
  // -40, so the slider stands at 0 while the caption still says 140%.
  return {Clamped(position, kHumidityBottom), Shown(100 - position) + "%", reader.faults()};
}

HumiditySliderMove MoveHumiditySlider(int position) {
  const QString humidity = WholeToText(kHumidityBottom - position);
  return {humidity, humidity + "%"};
}

TemperatureSliderOpening OpenTemperatureSlider(qint16 scale, Field field, const QString& text) {
  const ScaleCaptions* captions = CaptionsOf(scale);
  if (!captions) return {0, {}, {}, {}};
  FieldReader reader;
  const auto x = reader.Read(field, text).number;
  const QString current = text + QString::fromUtf16(captions->currentOpening);
  const QString companionSymbol = QString::fromUtf16(captions->companionOpening);
  // An empty field has no number either, so it too leaves the slider in place and shows "?" for
  // the companion.
  if (!x) return {std::nullopt, current, kUnknown + companionSymbol, reader.faults()};
  const QString companion = Shown(captions->companionOfField(*x)) + companionSymbol;
  // Degrees below 100 Celsius, capped at 100 so that anything colder than 0 degrees lands on the
  // bottom; hotter than 100 gives a negative value, which Clamped turns into 0. For example, 64.4
  // Fahrenheit is 18 Celsius, so d is 82 and the position 328.
  const double d = std::min(100 - *ToCelsius(scale, *x), 100.0);
  const int position = Clamped(RoundToWhole((d / 100) * kTemperatureBottom), kTemperatureBottom);
  return {position, current, companion, reader.faults()};
}

std::optional<TemperatureSliderMove> MoveTemperatureSlider(qint16 scale, int position) {
  const ScaleCaptions* captions = CaptionsOf(scale);
  if (!captions) return std::nullopt;
  // The inverse of the opening's formula: position 328 gives 100 - 82 = 18 degrees Celsius. Field
  // and companion are both converted from this value, so the companion does not pick up rounding
  // from the field's text.
  const double c = 100 - position * 0.25;
  const QString field = NumberToText(*FromCelsius(scale, c));
  return TemperatureSliderMove{
      field, field + QString::fromUtf16(captions->currentMoving),
      NumberToText(captions->companionOfCelsius(c)) + QString::fromUtf16(captions->companionMoving)};
}

}  // namespace Module1
