// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/DewPointGrid.h"
#include "core/Module1.h"

using namespace Module1;

namespace {

TEST(Log10, DividesNaturalLogarithmsAndGivesOneForNonPositiveArguments) {
  EXPECT_EQ(Log10(100), 2);
  EXPECT_EQ(Log10(1013.25), std::log(1013.25) / std::log(10.0));
  EXPECT_EQ(Log10(0), 1);
  EXPECT_EQ(Log10(-5), 1);
}

TEST(SatVaporPressure, GoffGratchAtKnownTemperatures) {
  const struct {
    double celsius, expected, tolerance;
  } rows[] = {
      {0, 6.1066, 5e-5}, {20, 23.370, 5e-4}, {50, 123.39, 5e-3}, {-40, 0.18907, 5e-6}, {100, 1013.25, 1e-9},
  };
  for (const auto& row : rows) EXPECT_NEAR(SatVaporPressure(row.celsius), row.expected, row.tolerance) << row.celsius;
  EXPECT_EQ(SatVaporPressure(-210), 0);
}

TEST(SatVaporPressure, NoVapourAtOrBelowAbsoluteZero) {
  for (double celsius : {-273.15, -273.16, -300.0, -10053.15, -20000.0, -1e308, -HUGE_VAL, std::nan("")})
    EXPECT_EQ(SatVaporPressure(celsius), 0) << celsius;
}

TEST(SatVaporPressure, FiniteForEveryFiniteTemperature) {
  for (double celsius : {-273.14, -206.8, 1e3, 32710.0, 1e9, 1e308})
    EXPECT_TRUE(std::isfinite(SatVaporPressure(celsius))) << celsius;
}

struct DewPointCase {
  qint16 scale;
  double start;
  double humidityPercent;
  double expected;
};

class DewPoint : public testing::TestWithParam<DewPointCase> {};

TEST_P(DewPoint, FirstGridPointAtOrBelowTheVapourPressure) {
  const auto& c = GetParam();
  TempScale = c.scale;
  const double e = SatVaporPressure(*ToCelsius(c.scale, c.start)) * (c.humidityPercent / 100);
  EXPECT_EQ(DewPointTemp(c.start, e), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Module1, DewPoint,
    testing::Values(DewPointCase{Celsius, 20, 50, 9.271999999998842}, DewPointCase{Fahrenheit, 68, 50, 48.69},
                    DewPointCase{Kelvin, 293.15, 50, 282.42}, DewPointCase{Rankine, 527.67, 50, 508.36},
                    DewPointCase{Fahrenheit, 68, 0, 68}, DewPointCase{Fahrenheit, 68.01, 0, 68.02},
                    DewPointCase{Fahrenheit, 68, 120, 68},
                    // a negative humidity has no dew point: the floor, absolute zero
                    DewPointCase{Celsius, 20, -10, -273.15}, DewPointCase{Fahrenheit, 68, -10, -459.67},
                    DewPointCase{Kelvin, 293.15, -10, 0}, DewPointCase{Rankine, 527.67, -10, 0}));

TEST(DewPointTemp, UnknownScaleGivesZero) {
  TempScale = 0;
  EXPECT_EQ(DewPointTemp(20, 5), 0);
}

TEST(DewPointCelsius, EndsForInputsTheGridCannotReach) {
  EXPECT_EQ(DewPointCelsius(20, NAN), kAbsoluteZeroCelsius);
  EXPECT_EQ(DewPointCelsius(20, -INFINITY), kAbsoluteZeroCelsius);
  // so large a start that subtracting 0.001 changes nothing
  EXPECT_EQ(DewPointCelsius(1e17, 1e-300), 1e17);
  EXPECT_TRUE(std::isinf(DewPointCelsius(INFINITY, 1e-300)));
  // dry air near absolute zero: ends where the saturation pressure underflows
  const double dry = DewPointCelsius(-200, 1e-300);
  EXPECT_LT(dry, -200);
  EXPECT_GT(dry, -273.15);
}

// The continuous dew point lands within a grid point of the exact one for the airs people meet, so that
// the search needs two evaluations of the equation for the guess and two or three for the grid.
TEST(ContinuousDewPoint, WithinAGridPointForOrdinaryAirs) {
  for (double celsius = -40; celsius <= 60; celsius += 12.5) {
    for (double humidity : {3.0, 20.0, 50.0, 85.0, 99.0}) {
      const double e = SatVaporPressure(celsius) * (humidity / 100);
      const auto near = ContinuousDewPoint(e);
      ASSERT_TRUE(near) << celsius << " " << humidity;
      const double exact =
          DewPointGrid(celsius, kAbsoluteZeroCelsius).FirstWhere([e](double t) { return SatVaporPressure(t) <= e; });
      EXPECT_NEAR(*near, exact, kDewPointStep) << celsius << " C at " << humidity << " %";
    }
  }
}

}  // namespace
