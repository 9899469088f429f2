// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
// Any start, vapour pressure and scale code: the search ends at once (the fuzzer's timeout watches),
// never gives NaN for finite inputs, and matches the stepwise search wherever that one is quick.
#include <cmath>

#include "FuzzInput.h"
#include "core/Module1.h"
#include "tests/reference/DewPointReference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const auto t = input.Take<double>();
  const auto e = input.Take<double>();
  const auto scale = input.Take<qint16>();
  const double result = Module1::DewPointInScale(scale, t, e);
  if (std::isfinite(t) && std::isfinite(e)) FUZZ_CHECK(!std::isnan(result));
  const double x = std::isfinite(t) ? Module1::ToCelsius(scale, t).value_or(0) : 0;
  if (std::isfinite(x) && std::fabs(x) < 60 && e >= Module1::SatVaporPressure(x - 5))
    FUZZ_CHECK(Module1::DewPointCelsius(x, e) == DewPointCelsiusByStep(x, e));
  return 0;
}
