// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

// The saturation vapour pressure over water, in hPa, by the Goff-Gratch equation written term by term
// for the tests, in the order of operations the program must keep. Below absolute zero there is no vapour.
inline double GoffGratchPressure(double celsius) {
  const double T = celsius + 273.15;
  if (!(T > 0)) return 0;
  const auto log10 = [](double x) { return x > 0 ? std::log(x) / std::log(10.0) : 1.0; };
  const double r = 373.15 / T, s = T / 373.15;
  const double term1 = -7.90298 * (r - 1);
  const double term2 = 5.02808 * log10(r);
  const double term3 = 1.3816 * std::pow(10.0, -7) * (std::pow(10.0, 11.344 * (1 - s)) - 1);
  const double exponent4 = -3.49149 * (r - 1);
  const double term4 = 8.1328 * std::pow(10.0, -3) * ((exponent4 > 308 ? 1e15 : std::pow(10.0, exponent4)) - 1);
  const double L = (((term1 + term2) - term3) + term4) + log10(1013.25);
  return L > 308 ? 0 : std::pow(10.0, L);
}
