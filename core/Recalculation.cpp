// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Recalculation.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/Psychrometrics.h"
#include "core/Rounding.h"
#include "core/Temperature.h"

namespace Module1 {

namespace {

// A value of the calculation: 0 while its field is empty, nothing once a field cannot be read.
using Term = std::optional<double>;

// An unknown scale gives 0 here, not nothing, so the calculation goes on without vapour and does
// not blame the field.
Term SaturationAt(qint16 scale, const FieldValue& temperature) {
  if (temperature.empty) return 0.0;
  if (!temperature.number) return std::nullopt;
  const auto celsius = ToCelsius(scale, *temperature.number);
  return celsius ? SatVaporPressure(*celsius) : 0.0;
}

// The saturation is tested before the humidity, so an unreadable temperature leaves no value even
// when the humidity is empty. With a saturation of 20 hPa, a humidity of 75 gives 75 / 100 * 20 =
// 15 hPa.
Term VapourPressure(const FieldValue& humidity, Term saturation) {
  if (!saturation) return std::nullopt;
  if (humidity.empty) return 0.0;
  if (!humidity.number) return std::nullopt;
  return (*humidity.number / 100) * *saturation;
}

// One of the two members is left unset: a caption comes without a fault, and a fault comes with an
// empty caption.
struct Percent {
  QString caption;
  std::optional<ResultFault> fault;
};

// The caller must pass a divisor other than 0. A vapour pressure of 15 over a saturation of 25
// gives 60. A quotient that is infinite or NaN does not fit 32 bits either and is reported as too
// large.
Percent PercentOf(Term vapour, double secondSaturation) {
  if (!vapour) return {{}, ResultFault::FieldAtFault};
  const auto percent = RoundToInt32((*vapour / secondSaturation) * 100);
  if (!percent) return {{}, ResultFault::TooLarge};
  return {WholeToText(*percent), std::nullopt};
}

}  // namespace

// Both humidities belong to the first temperature, so Ea and Eb are both formed with S1; only the
// divisor comes from the second temperature. All four fields are read before the first return, so
// the faults cover them even when no captions are formed.
Recalculation RecalculatedCaptions(qint16 scale, const AirFields& fields) {
  FieldReader reader;
  const FieldValue t1 = reader.Read(Field::FirstTemperature, fields.firstTemperature);
  const FieldValue h1 = reader.Read(Field::FirstHumidity, fields.firstHumidity);
  const FieldValue t2 = reader.Read(Field::SecondTemperature, fields.secondTemperature);
  const FieldValue h2 = reader.Read(Field::SecondHumidity, fields.secondHumidity);
  const Term S1 = SaturationAt(scale, t1);
  const Term Ea = VapourPressure(h1, S1);
  const Term Eb = VapourPressure(h2, S1);
  if (t2.empty) return {std::nullopt, reader.faults()};
  const Term S2 = SaturationAt(scale, t2);
  // An unreadable second temperature blanks both results. An unreadable first one does the same
  // through Ea and Eb, while an unreadable humidity blanks only its own result.
  if (!S2) return {ResultCaptions{{}, {}, ResultFault::FieldAtFault, ResultFault::FieldAtFault}, reader.faults()};
  // The saturation is 0 at or below absolute zero and for an unknown scale; dividing by 1 then
  // keeps the quotient finite.
  const double divisor = *S2 == 0 ? 1 : *S2;
  const Percent first = PercentOf(Ea, divisor), second = PercentOf(Eb, divisor);
  return {ResultCaptions{first.caption, second.caption, first.fault, second.fault}, reader.faults()};
}

DewPoint DewPointOfAir(qint16 scale, const QString& firstTemperature, const QString& firstHumidity) {
  FieldReader reader;
  const auto t1 = reader.Read(Field::FirstTemperature, firstTemperature, FieldReader::NeedsANumber).number;
  // An unknown scale reads no humidity: the air then has no vapour.
  const bool knownScale = UnitSymbol(scale).has_value();
  const std::optional<double> h =
      knownScale ? reader.Read(Field::FirstHumidity, firstHumidity, FieldReader::NeedsANumber).number : 0.0;
  // Tested only after both reads, so that one call can report both fields.
  if (!t1 || !h) return {std::nullopt, reader.faults()};
  const auto celsius = ToCelsius(scale, *t1);
  // At 100 percent or more, e reaches the saturation at the start and the search stops there: the
  // dew point is the temperature itself, after its conversion to Celsius and back. An unknown
  // scale gives e = 0 and a dew point of 0.
  const double e = celsius ? SatVaporPressure(*celsius) * (*h / 100) : 0;
  const double dewPoint = RoundToHundredths(DewPointInScale(scale, *t1, e));
  if (!std::isfinite(dewPoint)) return {std::nullopt, reader.faults()};
  return {dewPoint, reader.faults()};
}

}  // namespace Module1
