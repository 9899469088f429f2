// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Temperature.h"

#include "core/Rounding.h"

namespace Module1 {

// 0 is not a code of Scale: until a scale is set, UnitSymbol and the conversions treat it as
// unknown.
qint16 TempScale = 0;
QString TempUnit;

namespace {
// Multiplying by the rounded quotient, not by 5 and then dividing by 9, fixes the last bit of each result.
constexpr double kFiveNinths = 5.0 / 9.0;
}  // namespace

std::optional<QString> UnitSymbol(qint16 scale) {
  switch (scale) {
    case Celsius: return QStringLiteral(u"\u00B0C");
    case Fahrenheit: return QStringLiteral(u"\u00B0F");
    case Kelvin: return QStringLiteral(u"K");
    case Rankine: return QStringLiteral(u"\u00B0R");
    default: return std::nullopt;
  }
}

qint16 SetTempUnit() {
  if (auto symbol = UnitSymbol(TempScale)) TempUnit = *symbol;
  return TempScale;
}

// Each conversion rounds its result to hundredths, which removes the binary noise of the factors:
// 18 gives 64.4.
double CelsiusToFahrenheit(double c) { return RoundToHundredths(c * 1.8 + 32); }
double FahrenheitToCelsius(double f) { return RoundToHundredths((f - 32) * kFiveNinths); }
double CelsiusToKelvin(double c) { return RoundToHundredths(c + 273.15); }
double KelvinToCelsius(double k) { return RoundToHundredths(k - 273.15); }
double FahrenheitToKelvin(double f) { return RoundToHundredths(CelsiusToKelvin(FahrenheitToCelsius(f))); }
// The Celsius value is already rounded when it is used, so digits beyond the hundredths are lost
// on the way: 300.004 becomes 26.85 and then 80.33, where a single unrounded formula would give
// 80.34. The other conversions built from two steps work the same way.
double KelvinToFahrenheit(double k) { return RoundToHundredths(CelsiusToFahrenheit(KelvinToCelsius(k))); }
double FahrenheitToRankine(double f) { return RoundToHundredths(f + 459.67); }
double RankineToFahrenheit(double r) { return RoundToHundredths(r - 459.67); }
double CelsiusToRankine(double c) { return RoundToHundredths(FahrenheitToRankine(CelsiusToFahrenheit(c))); }
double RankineToCelsius(double r) { return RoundToHundredths(FahrenheitToCelsius(RankineToFahrenheit(r))); }
// Both scales start at absolute zero, so a factor without an offset is enough: 491.67 gives
// 273.15.
double RankineToKelvin(double r) { return RoundToHundredths(kFiveNinths * r); }
double KelvinToRankine(double k) { return RoundToHundredths(k * 1.8); }

Conversion ConversionBetween(qint16 from, qint16 to) {
  // Rows are the scale converted from and columns the scale converted to, both in the order of
  // Scale. Kelvin (3) to Fahrenheit (2) is table[2][1]. A change to the codes must be matched
  // here.
  static constexpr Conversion table[4][4] = {
      {nullptr, CelsiusToFahrenheit, CelsiusToKelvin, CelsiusToRankine},
      {FahrenheitToCelsius, nullptr, FahrenheitToKelvin, FahrenheitToRankine},
      {KelvinToCelsius, KelvinToFahrenheit, nullptr, KelvinToRankine},
      {RankineToCelsius, RankineToFahrenheit, RankineToKelvin, nullptr},
  };
  // Must come before the lookup: the codes are plain integers, and the initial TempScale of 0
  // would index -1.
  if (from < Celsius || from > Rankine || to < Celsius || to > Rankine) return nullptr;
  return table[from - 1][to - 1];
}

std::optional<double> ToCelsius(qint16 scale, double t) {
  // ConversionBetween returns null both for equal scales and for an unknown one, so Celsius is
  // handled first; otherwise it would pass for unknown. The value comes back unrounded.
  if (scale == Celsius) return t;
  if (auto convert = ConversionBetween(scale, Celsius)) return convert(t);
  return std::nullopt;
}

// Celsius needs its own case here for the same reason as in ToCelsius.
std::optional<double> FromCelsius(qint16 scale, double c) {
  if (scale == Celsius) return c;
  if (auto convert = ConversionBetween(Celsius, scale)) return convert(c);
  return std::nullopt;
}

}  // namespace Module1
