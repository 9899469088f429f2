// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "core/Module1.h"

using namespace Module1;

namespace {

// Checks the conversions between the four temperature scales, the choice of a conversion by scale
// codes, and the unit symbol. The conversions are plain functions from double to double, so one
// table can run them all through a function pointer. SetTempUnit instead works through the shared
// variables TempScale and TempUnit, which its test sets before each call.
struct ConversionCase {
  const char* name;
  Conversion convert;
  double input;
  double expected;
};

class Conversions : public testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, RoundToTwoDecimalsInTheStatedOrder) {
  const auto& c = GetParam();
  // Exact equality works because a result rounded to hundredths should be the same double as the
  // literal in the table. The name only serves the failure message.
  EXPECT_EQ(c.convert(c.input), c.expected) << c.name << "(" << c.input << ")";
}

// Rounding means that going there and back need not return the start: 32.01 °F is 0.0056 °C and
// rounds to 0.01, which gives 32.018 and so 32.02 °F. Values below absolute zero are converted
// like the rest.
INSTANTIATE_TEST_SUITE_P(Module1, Conversions,
                         testing::Values(ConversionCase{"CelsiusToFahrenheit", CelsiusToFahrenheit, -40, -40},
                                         ConversionCase{"FahrenheitToCelsius", FahrenheitToCelsius, -40, -40},
                                         ConversionCase{"FahrenheitToCelsius", FahrenheitToCelsius, 100, 37.78},
                                         ConversionCase{"FahrenheitToCelsius", FahrenheitToCelsius, 212, 100},
                                         ConversionCase{"CelsiusToFahrenheit", CelsiusToFahrenheit, 37, 98.6},
                                         ConversionCase{"CelsiusToKelvin", CelsiusToKelvin, 0, 273.15},
                                         ConversionCase{"KelvinToCelsius", KelvinToCelsius, 0, -273.15},
                                         ConversionCase{"KelvinToFahrenheit", KelvinToFahrenheit, 0, -459.67},
                                         ConversionCase{"RankineToCelsius", RankineToCelsius, 0, -273.15},
                                         ConversionCase{"CelsiusToRankine", CelsiusToRankine, 0, 491.67},
                                         ConversionCase{"RankineToKelvin", RankineToKelvin, 491.67, 273.15},
                                         ConversionCase{"KelvinToRankine", KelvinToRankine, 273.15, 491.67},
                                         ConversionCase{"FahrenheitToKelvin", FahrenheitToKelvin, 100, 310.93},
                                         // rounded between the two steps: 300.004 -> 26.85 -> 80.33, not 80.34
                                         ConversionCase{"KelvinToFahrenheit", KelvinToFahrenheit, 300.004, 80.33},
                                         ConversionCase{"FahrenheitToCelsius", FahrenheitToCelsius, 32.01, 0.01},
                                         ConversionCase{"CelsiusToFahrenheit", CelsiusToFahrenheit, 0.01, 32.02},
                                         ConversionCase{"FahrenheitToCelsius", FahrenheitToCelsius, 64.4, 18},
                                         ConversionCase{"FahrenheitToCelsius", FahrenheitToCelsius, 71.6, 22},
                                         ConversionCase{"FahrenheitToRankine", FahrenheitToRankine, 64.4, 524.07},
                                         ConversionCase{"RankineToFahrenheit", RankineToFahrenheit, 524.07, 64.4},
                                         ConversionCase{"KelvinToRankine", KelvinToRankine, 300, 540},
                                         ConversionCase{"CelsiusToKelvin", CelsiusToKelvin, -300, -26.85}));

// isinf accepts either sign, as the Kelvin case overflows downwards. The last result is finite but
// too large to scale by 100, so it is expected as the bare formula, without rounding.
TEST(Conversions, OverflowComesBackInfiniteNotUndefined) {
  EXPECT_TRUE(std::isinf(CelsiusToFahrenheit(1.7e308)));
  EXPECT_TRUE(std::isinf(KelvinToRankine(-1.7e308)));
  EXPECT_EQ(FahrenheitToCelsius(1e308), (1e308 - 32) * (5.0 / 9.0));
}

// A null pointer means there is nothing to convert, either because the scales are equal or because
// a code is unknown. Callers must test for it before calling. The codes 0 and 5 lie just outside
// the known range of 1 to 4.
TEST(ConversionBetween, PicksTheDirectConversionOfEachPairOfScales) {
  EXPECT_EQ(ConversionBetween(Fahrenheit, Kelvin), &FahrenheitToKelvin);
  EXPECT_EQ(ConversionBetween(Rankine, Celsius), &RankineToCelsius);
  EXPECT_EQ(ConversionBetween(Kelvin, Rankine), &KelvinToRankine);
  EXPECT_EQ(ConversionBetween(Celsius, Celsius), nullptr);
  EXPECT_EQ(ConversionBetween(0, Celsius), nullptr);
  EXPECT_EQ(ConversionBetween(Celsius, 5), nullptr);
}

// The optional keeps an unknown scale apart from a real temperature of 0. Conversions from the
// other scales do round, so 68 °F gives exactly 20.
TEST(ToCelsius, FollowsTheScaleAndKnowsNoOtherCode) {
  EXPECT_EQ(ToCelsius(Celsius, 20.004), 20.004);  // Celsius is taken as it is, unrounded
  EXPECT_EQ(ToCelsius(Fahrenheit, 68), 20);
  EXPECT_EQ(ToCelsius(Kelvin, 293.15), 20);
  EXPECT_EQ(ToCelsius(Rankine, 527.67), 20);
  EXPECT_EQ(ToCelsius(0, 20), std::nullopt);
  EXPECT_EQ(FromCelsius(Rankine, 20), 527.67);
  EXPECT_EQ(FromCelsius(5, 20), std::nullopt);
}

TEST(SetTempUnit, WritesTheSymbolOfTheScaleAndReturnsTheScale) {
  const struct {
    qint16 scale;
    const char16_t* symbol;
  } rows[] = {{1, u"\u00B0C"}, {2, u"\u00B0F"}, {3, u"K"}, {4, u"\u00B0R"}};
  for (const auto& row : rows) {
    TempScale = row.scale;
    // The scale is read from TempScale, which therefore has to be set first.
    EXPECT_EQ(SetTempUnit(), row.scale);
    EXPECT_EQ(TempUnit, QString::fromUtf16(row.symbol));
  }
  for (qint16 unknown : {0, 5, -1}) {
    // Presets a real symbol, so that the check below shows an unknown code leaves TempUnit as it
    // was instead of clearing it.
    TempUnit = QStringLiteral("K");
    TempScale = unknown;
    EXPECT_EQ(SetTempUnit(), unknown);
    EXPECT_EQ(TempUnit, QStringLiteral("K"));
  }
}

}  // namespace
