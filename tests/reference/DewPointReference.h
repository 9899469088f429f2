// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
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
