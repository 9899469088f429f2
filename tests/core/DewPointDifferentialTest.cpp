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

}  // namespace
