// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "core/Module1.h"
#include "tests/reference/DewPointReference.h"

using namespace Module1;

namespace {

// Many airs over the four scales: the fast search returns the very double the stepwise search does.
// Dry air makes the stepwise search walk a long way, so the samples are shared among the cores.
TEST(DewPointSearch, MatchesTheStepwiseSearchBitForBit) {
  constexpr int kSamples = 100000;
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
  std::atomic<int> differences = 0;
  std::vector<std::thread> threads;
  for (unsigned w = 0; w < workers; ++w)
    threads.emplace_back([&, w] {
      std::mt19937_64 random(20261212 + w);
      std::uniform_real_distribution<double> celsius(-200, 150);
      std::uniform_real_distribution<double> typical(0, 100);
      std::uniform_real_distribution<double> exponent(-300, -1);
      for (int i = int(w); i < kSamples; i += int(workers)) {
        const qint16 scale = qint16(1 + i % 4);
        const double start = *FromCelsius(scale, RoundToHundredths(celsius(random)));
        double h;
        switch (i % 8) {
          case 0: h = 0; break;
          case 1: h = 1e-9; break;
          case 2: h = std::pow(10.0, exponent(random)); break;
          case 3: h = 100; break;
          case 4: h = 100 + typical(random); break;
          case 5: h = -typical(random); break;
          default: h = typical(random);
        }
        const double x = *ToCelsius(scale, start);
        const double e = SatVaporPressure(x) * (h / 100);
        if (DewPointCelsius(x, e) != DewPointCelsiusByStep(x, e)) ++differences;
      }
    });
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(differences, 0);
}

// The humidities of the mix above that leave the search a walk: a trace, a typical one, nearly saturated.
constexpr double kWalkingHumidities[] = {1e-300, 1e-9, 0.5, 37, 99.999};

// The two references agree where the walk can be afforded: across the binades' edges (where the step
// changes), the one binade where 0.001 is a tie in units, zero and the negative starts.
TEST(DewPointReferences, TheSpansAreTheWalk) {
  std::vector<double> starts = {1200,   1024.0005, 1024,      1023.9995, 512.0004, 2.0001,    1,         0.5,
                                0.0155, 0.015625,  0.0078125, 0.0078,    0.004,    0.0015,    0.000999,  1e-300,
                                0,      -0.0005,   -0.0009,   -1,        -63.9995, -128.0007, -256.0001, -273.14};
  // The points whose exact step ends on a power of two, where the rounding turns finer.
  for (int k = -6; k <= 10; ++k) {
    const double low = std::ldexp(1.0, k), unit = std::ldexp(low, -52);
    starts.push_back(low + std::floor(0.001 / unit) * unit);
  }
  std::mt19937_64 random(1214);
  std::uniform_real_distribution<double> celsius(-273, 1200);
  for (int i = 0; i < 40; ++i) starts.push_back(celsius(random));
  for (double start : starts) {
    std::vector<double> pressures;
    for (double h : kWalkingHumidities) pressures.push_back(SatVaporPressure(start) * (h / 100));
    // Dew points a few steps down, which end the walk in the start's own binade: a rounding there
    // that the walk would outgrow further down is seen.
    for (double below : {0.0035, 0.0105}) pressures.push_back(SatVaporPressure(start - below));
    for (double e : pressures)
      EXPECT_EQ(DewPointCelsiusBySpans(start, e), DewPointCelsiusByStep(start, e)) << start << " °C, " << e << " hPa";
  }
}

// Starts too hot to walk, up to where the step vanishes in the rounding: the program's search against the
// reference told from the rounding rules.
TEST(DewPointSearch, MatchesTheSpanSearchFromHotStarts) {
  std::mt19937_64 random(20261214);
  std::uniform_real_distribution<double> exponent(3, 13.5);
  for (int i = 0; i < 2000; ++i) {
    const double start = std::pow(10.0, exponent(random));
    const double h = kWalkingHumidities[i % 5];
    const double e = SatVaporPressure(start) * (h / 100);
    ASSERT_EQ(DewPointCelsius(start, e), DewPointCelsiusBySpans(start, e)) << start << " °C, " << h << " %";
  }
}

}  // namespace
