// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Psychrometrics.h"

#include <cmath>
#include <optional>

#include "core/DewPointGrid.h"
#include "core/Temperature.h"

namespace Module1 {

namespace {
constexpr double kSteamPoint = 373.15;
constexpr double kSteamPointPressure = 1013.25;
constexpr double kExponentLimit = 308;

double PowerOfTen(double exponent) { return std::pow(10.0, exponent); }

}  // namespace

double Log10(double x) {
  if (x > 0) return std::log(x) / std::log(10.0);
  return 1;
}

double SatVaporPressure(double t) {
  const double T = t + 273.15;
  // At absolute zero the ratio below divides by zero, and far below it the powers overflow.
  if (!(T > 0)) return 0;
  const double r = kSteamPoint / T;
  const double s = T / kSteamPoint;
  const double A = -7.90298 * (r - 1);
  const double B = 5.02808 * Log10(r);
  const double C = 1.3816 * PowerOfTen(-7) * (PowerOfTen(11.344 * (1 - s)) - 1);
  const double E4 = -3.49149 * (r - 1);
  const double P4 = E4 > kExponentLimit ? 1e15 : PowerOfTen(E4);
  const double D = 8.1328 * PowerOfTen(-3) * (P4 - 1);
  const double F = Log10(kSteamPointPressure);
  const double L = (((A + B) - C) + D) + F;
  if (L > kExponentLimit) return 0;
  return PowerOfTen(L);
}

std::optional<double> ContinuousDewPoint(double e) {
  constexpr double a = 17.625, b = 243.04, magnusAtZero = 6.1094;
  if (!(e > 1e-4 && e < 1e4)) return std::nullopt;
  const double logE = std::log(e);
  const double g = logE - std::log(magnusAtZero);
  const double t0 = b * g / (a - g);
  const auto miss = [logE](double t) {
    const double s = SatVaporPressure(t);
    return s > 0 ? std::log(s) - logE : std::nan("");
  };
  const double m0 = miss(t0);
  const double t1 = t0 - m0 * (b + t0) * (b + t0) / (a * b);
  const double m1 = miss(t1);
  const double t2 = m1 != m0 ? t1 - m1 * (t1 - t0) / (m1 - m0) : t1;
  if (!std::isfinite(t2)) return std::nullopt;
  return t2;
}

double DewPointCelsius(double x, double e) {
  if (!(e >= 0)) return kAbsoluteZeroCelsius;
  const auto reached = [e](double t) { return SatVaporPressure(t) <= e; };
  if (reached(x) || e == 0) return x;
  // Below the start the saturation pressure first rises to its peak, far above any start a user types,
  // then falls all the way to absolute zero: "reached" is false, then true for good, along the grid.
  const DewPointGrid grid(x, kAbsoluteZeroCelsius);
  const std::optional<double> near = ContinuousDewPoint(e);
  if (!near || !(*near < x) || !(*near > kAbsoluteZeroCelsius)) return grid.FirstWhere(reached);
  // The grid's points lie 0.001 apart, give or take their rounding.
  return grid.FirstWhereNear(static_cast<std::uint64_t>(std::ceil((x - *near) / kDewPointStep)), reached);
}

double DewPointInScale(qint16 scale, double t, double e) {
  const double start = ToCelsius(scale, t).value_or(0);
  const double dewPoint = DewPointCelsius(start, e);
  return FromCelsius(scale, dewPoint).value_or(0);
}

double DewPointTemp(double t, double e) { return DewPointInScale(TempScale, t, e); }

}  // namespace Module1
