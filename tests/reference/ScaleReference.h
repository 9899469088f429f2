// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

// The four scales and their conversions, written for the tests from their formulas.
enum class Scale { Celsius = 1, Fahrenheit, Kelvin, Rankine };

// To the nearest hundredth, an exact half to the even one. The product with 100 needs at most 60 bits,
// so in the x86 extended format it is exact and the tie is seen as it is.
inline double HundredthsByExtendedProduct(double x) {
  if (!(std::fabs(x) < 0x1p52)) return x;
  if (std::fabs(x) < 0x1p53 / 100) return static_cast<double>(std::nearbyintl(static_cast<long double>(x) * 100)) / 100;
  const double whole = std::trunc(x);
  return whole + static_cast<double>(std::nearbyintl(static_cast<long double>(x - whole) * 100)) / 100;
}

namespace scale_reference {
inline double R(double x) { return HundredthsByExtendedProduct(x); }
inline double CToF(double c) { return R(c * 1.8 + 32); }
inline double FToC(double f) { return R((f - 32) * (5.0 / 9)); }
inline double CToK(double c) { return R(c + 273.15); }
inline double KToC(double k) { return R(k - 273.15); }
inline double FToR(double f) { return R(f + 459.67); }
inline double RToF(double r) { return R(r - 459.67); }
}  // namespace scale_reference

// A temperature converted from one scale to another, directly where a formula exists and through the
// scales the program names otherwise, rounded after each step.
inline double ConvertTemperature(Scale from, Scale to, double t) {
  using namespace scale_reference;
  using S = Scale;
  if (from == to) return t;
  if (from == S::Celsius && to == S::Fahrenheit) return CToF(t);
  if (from == S::Fahrenheit && to == S::Celsius) return FToC(t);
  if (from == S::Celsius && to == S::Kelvin) return CToK(t);
  if (from == S::Kelvin && to == S::Celsius) return KToC(t);
  if (from == S::Fahrenheit && to == S::Kelvin) return R(CToK(FToC(t)));
  if (from == S::Kelvin && to == S::Fahrenheit) return R(CToF(KToC(t)));
  if (from == S::Fahrenheit && to == S::Rankine) return FToR(t);
  if (from == S::Rankine && to == S::Fahrenheit) return RToF(t);
  if (from == S::Celsius && to == S::Rankine) return R(FToR(CToF(t)));
  if (from == S::Rankine && to == S::Celsius) return R(FToC(RToF(t)));
  if (from == S::Rankine && to == S::Kelvin) return R((5.0 / 9) * t);
  return R(t * 1.8);  // Kelvin to Rankine
}
