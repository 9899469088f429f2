// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Module1.h"

using namespace Module1;

namespace {

// Pins down two roundings, to hundredths and to a 32-bit integer, which both send exact halves to
// the even neighbour. Results are compared exactly, so a last-bit difference fails.
TEST(RoundToHundredths, ExactHalvesGoToTheEvenHundredth) {
  const struct {
    double input, expected;
  } rows[] = {
      {0.125, 0.12},
      {0.375, 0.38},
      {-0.125, -0.12},
      {-0.375, -0.38},
      {2.5, 2.5},
      {1.005, 1},
      {37.7777, 37.78},
      {-17.7777, -17.78},
      // 2.675 is stored as 2.67499999999999982..., below the half: not a tie
      {2.675, 2.67},
      {2.665, 2.67},
      {1e15 + 0.25, 1e15 + 0.25},
      {4503599627370497.0, 4503599627370497.0},
  };
  for (const auto& row : rows) EXPECT_EQ(RoundToHundredths(row.input), row.expected) << row.input;
}

// 1.7e308 is finite, but scaling it by 100 would overflow, so it must come back unchanged.
TEST(RoundToHundredths, LeavesNonFiniteValuesAlone) {
  EXPECT_TRUE(std::isinf(RoundToHundredths(INFINITY)));
  EXPECT_TRUE(std::isnan(RoundToHundredths(NAN)));
  EXPECT_EQ(RoundToHundredths(1.7e308), 1.7e308);
}

TEST(RoundToInt32, HalvesToEvenAndNothingOutsideTheRange) {
  EXPECT_EQ(RoundToInt32(0.5), 0);
  EXPECT_EQ(RoundToInt32(1.5), 2);
  EXPECT_EQ(RoundToInt32(-2.5), -2);
  EXPECT_EQ(RoundToInt32(127.49999999999999), 127);
  EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
  EXPECT_EQ(RoundToInt32(-2147483648.5), -2147483648);
  EXPECT_EQ(RoundToInt32(2147483647.5), std::nullopt);
  EXPECT_EQ(RoundToInt32(-2147483649.0), std::nullopt);
  EXPECT_EQ(RoundToInt32(1e300), std::nullopt);
  EXPECT_EQ(RoundToInt32(INFINITY), std::nullopt);
  EXPECT_EQ(RoundToInt32(NAN), std::nullopt);
}

}  // namespace
