// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "core/Module1.h"
#include "tests/reference/DewPointReference.h"

using namespace Module1;

namespace {

void SatVaporPressureAt20(benchmark::State& state) {
  double t = 20;
  for (auto _ : state) benchmark::DoNotOptimize(SatVaporPressure(t));
}
BENCHMARK(SatVaporPressureAt20);

// Celsius start and humidity in percent of each dew point case.
struct Air {
  double start, humidity;
};
constexpr Air kAirs[] = {{20, 50}, {150, 1e-6}, {20, -10}};

template <double (*Search)(double, double)>
void DewPoint(benchmark::State& state) {
  const Air air = kAirs[state.range(0)];
  const double e = SatVaporPressure(air.start) * (air.humidity / 100);
  for (auto _ : state) benchmark::DoNotOptimize(Search(air.start, e));
}
// Arguments: 0 is 20 C at 50 %, 1 is 150 C at 1e-6 %, 2 is a negative humidity.
BENCHMARK(DewPoint<DewPointCelsius>)->Name("DewPoint/fast")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(DewPoint<DewPointCelsiusByStep>)->Name("DewPoint/stepwise")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The slowest single search over many airs like those of the differential test, reported as a counter;
// each air's time is its fastest of the iterations, so that a preempted run does not count.
void DewPointSlowestOfManyAirs(benchmark::State& state) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> celsius(-200, 150), typical(0, 100), exponent(-300, -1);
  std::vector<std::pair<double, double>> airs;
  for (int i = 0; i < 20000; ++i) {
    const double x = RoundToHundredths(celsius(random));
    const double h = i % 3 == 0 ? 1e-9 : i % 3 == 1 ? std::pow(10.0, exponent(random)) : typical(random);
    airs.emplace_back(x, SatVaporPressure(x) * (h / 100));
  }
  std::vector<double> fastest(airs.size(), INFINITY);
  for (auto _ : state) {
    for (std::size_t i = 0; i < airs.size(); ++i) {
      const auto begin = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(DewPointCelsius(airs[i].first, airs[i].second));
      const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begin;
      fastest[i] = std::min(fastest[i], took.count());
    }
  }
  state.counters["slowest_us"] = *std::max_element(fastest.begin(), fastest.end());
}
BENCHMARK(DewPointSlowestOfManyAirs)->Unit(benchmark::kMillisecond)->Iterations(3);

void RecalculateDefaults(benchmark::State& state) {
  const AirFields fields{"64.4", "75", "71.6", "95"};
  for (auto _ : state) benchmark::DoNotOptimize(RecalculatedCaptions(Fahrenheit, fields));
}
BENCHMARK(RecalculateDefaults)->Unit(benchmark::kMicrosecond);

void ScaleChangeToKelvin(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ConvertTemperatureFields(Fahrenheit, Kelvin, "64.4", "71.6"));
}
BENCHMARK(ScaleChangeToKelvin)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
