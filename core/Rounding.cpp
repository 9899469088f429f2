// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Rounding.h"

#include <cmath>
#include <limits>

namespace Module1 {

namespace {
// Hundredths of x, nearest, ties to even; exact while x * 100 stays below 2^53.
double WholeHundredths(double x) {
  const double scaled = x * 100;
  // The product is rounded; its rounding error tells on which side of a half the exact value lies.
  const double error = std::fma(x, 100, -scaled);
  double whole = std::nearbyint(scaled);
  if (std::fabs(scaled - std::trunc(scaled)) == 0.5 && error != 0)
    whole = error > 0 ? std::ceil(scaled) : std::floor(scaled);
  return whole;
}
}  // namespace

double RoundToHundredths(double x) {
  // From 2^52 up every double is whole, and x * 100 could overflow.
  if (!(std::fabs(x) < 0x1p52)) return x;
  if (std::fabs(x) < 0x1p53 / 100) return WholeHundredths(x) / 100;
  // Beyond that the product loses hundredths: round the fraction alone.
  const double whole = std::trunc(x);
  return whole + WholeHundredths(x - whole) / 100;
}

double RoundToWhole(double x) { return std::nearbyint(x); }

std::optional<qint32> RoundToInt32(double x) {
  const double whole = RoundToWhole(x);
  if (!(whole >= std::numeric_limits<qint32>::min() && whole <= std::numeric_limits<qint32>::max()))
    return std::nullopt;
  return static_cast<qint32>(whole);
}

}  // namespace Module1
