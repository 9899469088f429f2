// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>
#include <cstdint>

#include "tests/reference/GoffGratch.h"

// The dew point search one grid point at a time, as the program first did it: the reference that the
// fast search must match bit for bit. Air with less than no vapour has its dew point at absolute zero.
inline double DewPointCelsiusByStep(double x, double e) {
  if (!(e >= 0)) return -273.15;
  while (!(GoffGratchPressure(x) <= e || e == 0)) {
    const double next = x - 0.001;
    if (next == x) break;
    x = next;
  }
  return x;
}

// The same walk, for starts too hot to walk one point at a time, told from the rules of binary rounding.
// Between powers of two every double is a whole number of units; where x less 0.001 stays there, it is
// rounded to the nearest whole number of units, so each step removes the same count of them: 0.001 in
// units, rounded (walked one point at a time where that count is a tie). Such a span of points is
// searched by halving, for a pressure that only grows with the temperature along it; each step out of a
// span is a real subtraction.
namespace dew_point_reference {

struct Span {
  double sign;
  int exponent;        // of the unit
  std::int64_t units;  // of the first point
  std::int64_t step;   // units added to the magnitude each step
  std::int64_t steps;  // uniform steps from the first point
  double point(std::int64_t j) const { return sign * std::ldexp(double(units + j * step), exponent); }
};

inline Span SpanFrom(double x) {
  Span span{x < 0 ? -1.0 : 1.0, 0, 0, 0, 0};
  if (!std::isnormal(x)) return span;
  int magnitudeExponent = 0, stepExponent = 0;
  std::frexp(std::fabs(x), &magnitudeExponent);
  span.exponent = magnitudeExponent - 53;
  span.units = std::int64_t(std::ldexp(std::fabs(x), -span.exponent));  // in [2^52, 2^53)
  // 0.001 is a 53-bit whole number times a power of two; in units, a quotient and a remainder of `shift` bits.
  const auto thousandth = std::int64_t(std::ldexp(std::frexp(0.001, &stepExponent), 53));
  const int shift = span.exponent - (stepExponent - 53);
  if (shift <= 0 || shift >= 54) return span;  // a step larger than the binade, or none at all
  const std::int64_t quotient = thousandth >> shift, remainder = thousandth & ((std::int64_t(1) << shift) - 1);
  const std::int64_t half = std::int64_t(1) << (shift - 1);
  if (remainder == half) return span;  // rounding to even alternates: one point at a time
  span.step = quotient + (remainder > half ? 1 : 0);
  if (span.step == 0) return span;
  constexpr std::int64_t low = std::int64_t(1) << 52, high = std::int64_t(1) << 53;
  // How far the exact difference stays in the binade: at or above its lowest double going down,
  // below the next binade going up.
  const std::int64_t room =
      x > 0 ? span.units - quotient - low - (remainder > 0 ? 1 : 0) : high - 1 - span.units - quotient;
  if (room >= 0) span.steps = room / span.step + 1;
  if (x > 0) span.step = -span.step;
  return span;
}

}  // namespace dew_point_reference

inline double DewPointCelsiusBySpans(double x, double e) {
  if (!(e >= 0)) return -273.15;
  const auto reached = [e](double t) { return GoffGratchPressure(t) <= e || e == 0; };
  while (!reached(x)) {
    const dew_point_reference::Span span = dew_point_reference::SpanFrom(x);
    if (span.steps > 0 && reached(span.point(span.steps))) {
      std::int64_t notYet = 0, first = span.steps;
      while (first - notYet > 1) {
        const std::int64_t middle = notYet + (first - notYet) / 2;
        (reached(span.point(middle)) ? first : notYet) = middle;
      }
      return span.point(first);
    }
    if (span.steps > 0) x = span.point(span.steps);
    const double next = x - 0.001;
    if (next == x) break;
    x = next;
  }
  return x;
}
