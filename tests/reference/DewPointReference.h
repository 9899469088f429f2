// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "core/Module1.h"

// The dew point search one grid point at a time, as the program first did it: the reference that the
// fast search must match bit for bit.
inline double DewPointCelsiusByStep(double x, double e) {
  if (!(e >= 0)) return Module1::kAbsoluteZeroCelsius;
  while (!(Module1::SatVaporPressure(x) <= e || e == 0)) {
    const double next = x - 0.001;
    if (next == x) break;
    x = next;
  }
  return x;
}
