#include "core/Recalculation.h"

#include <cmath>

#include "core/NumberText.h"
#include "core/Psychrometrics.h"
#include "core/Rounding.h"
#include "core/Temperature.h"

namespace Module1 {

namespace {

// A value of the calculation: 0 until computed, nothing once an input cannot be read.
using Term = std::optional<double>;

Term SaturationAt(qint16 scale, const QString& temperature) {
  if (temperature.isEmpty()) return 0.0;
  const auto t = TextToNumber(temperature);
  if (!t) return std::nullopt;
  const auto celsius = ToCelsius(scale, *t);
  return celsius ? SatVaporPressure(*celsius) : 0.0;
}

Term VapourPressure(const QString& humidity, Term saturation) {
  if (!saturation) return std::nullopt;
  if (humidity.isEmpty()) return 0.0;
  const auto h = TextToNumber(humidity);
  if (!h) return std::nullopt;
  return (*h / 100) * *saturation;
}

QString PercentCaption(Term vapour, double secondSaturation) {
  if (!vapour) return {};
  const auto percent = RoundToInt32((*vapour / secondSaturation) * 100);
  return percent ? WholeToText(*percent) : QString();
}

}  // namespace

std::optional<ResultCaptions> RecalculatedCaptions(qint16 scale, const AirFields& fields) {
  const Term S1 = SaturationAt(scale, fields.firstTemperature);
  const Term Ea = VapourPressure(fields.firstHumidity, S1);
  const Term Eb = VapourPressure(fields.secondHumidity, S1);
  if (fields.secondTemperature.isEmpty()) return std::nullopt;
  const Term S2 = SaturationAt(scale, fields.secondTemperature);
  if (!S2) return ResultCaptions{};
  const double divisor = *S2 == 0 ? 1 : *S2;
  return ResultCaptions{PercentCaption(Ea, divisor), PercentCaption(Eb, divisor)};
}

std::optional<double> DewPointOfAir(qint16 scale, const QString& firstTemperature, const QString& firstHumidity) {
  const auto t1 = TextToNumber(firstTemperature);
  if (!t1) return std::nullopt;
  double e = 0;  // an unknown scale reads no humidity
  if (const auto celsius = ToCelsius(scale, *t1)) {
    const auto h = TextToNumber(firstHumidity);
    if (!h) return std::nullopt;
    e = SatVaporPressure(*celsius) * (*h / 100);
  }
  const double dewPoint = RoundToHundredths(DewPointInScale(scale, *t1, e));
  if (!std::isfinite(dewPoint)) return std::nullopt;
  return dewPoint;
}

}  // namespace Module1
