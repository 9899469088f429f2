// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/DewPointGrid.h"
#include "core/Module1.h"
#include "tests/reference/DewPointReference.h"

using namespace Module1;

namespace {

// Every point of the grid equals the one that repeated subtraction forms.
void ExpectGridIsRepeatedSubtraction(double start, double floor) {
  const DewPointGrid grid(start, floor);
  double x = start;
  std::uint64_t k = 0;
  for (; k < grid.size(); ++k) {
    ASSERT_EQ(grid.at(k), x) << "start " << start << " point " << k;
    // Leaves k on the last point instead of past it. The comparison after the loop relies on this:
    // a grid that ends too early runs the loop out with k equal to its size, and one that goes on
    // too long breaks off with k + 1 below it.
    if (!(x > floor)) break;
    x -= kDewPointStep;
  }
  EXPECT_EQ(k + 1, grid.size()) << "start " << start << ": the grid ends at its first point at or below the floor";
}

TEST(DewPointGrid, EqualsRepeatedSubtractionAcrossEveryBinade) {
  for (double start : {150.0, 100.0, 20.0, 1.0, 0.0039, 0.002, 0.0015, 0.001, 0.0007, 1e-300, 0.0, -0.0005, -60.0})
    ExpectGridIsRepeatedSubtraction(start, kAbsoluteZeroCelsius);
}

TEST(DewPointGrid, EqualsRepeatedSubtractionFromRandomStarts) {
  std::mt19937_64 random(2026);
  std::uniform_real_distribution<double> start(-10, 40);
  // The floor of -12 lies below every start, and near enough to keep the walks short.
  for (int i = 0; i < 40; ++i) ExpectGridIsRepeatedSubtraction(start(random), -12);
}

TEST(DewPointGrid, HugeStartsNeedNoWalk) {
  const DewPointGrid big(1e12, kAbsoluteZeroCelsius);
  EXPECT_EQ(big.at(1), 1e12 - kDewPointStep);
  // Subtracts twice, not once with a doubled step: doubles near 1e12 lie about 0.00012 apart, so
  // each subtraction rounds.
  EXPECT_EQ(big.at(2), (1e12 - kDewPointStep) - kDewPointStep);
  // Doubles near 1e17 lie 16 apart, so subtracting the step changes nothing and the grid is its
  // start alone.
  const DewPointGrid stuck(1e17, kAbsoluteZeroCelsius);
  EXPECT_EQ(stuck.size(), 1u);
}

TEST(DewPointGrid, FindsTheFirstReachedPointInFewQuestions) {
  const struct {
    double start, pressure;
  } rows[] = {{20, 11.685}, {150, 1e-300}, {150, 4.7e-8}, {8e12, 1e-300}, {0.003, 1e-9}, {-100, 1e-5}};
  for (const auto& row : rows) {
    int questions = 0;
    const DewPointGrid grid(row.start, kAbsoluteZeroCelsius);
    const double found = grid.FirstWhere([&](double t) {
      ++questions;
      return SatVaporPressure(t) <= row.pressure;
    });
    EXPECT_LE(questions, 63) << row.start;
    // The stepwise search would walk far too long from 8e12, so that row checks only the number of
    // questions.
    if (row.start < 1e6) {
      EXPECT_EQ(found, DewPointCelsiusByStep(row.start, row.pressure)) << row.start;
    }
  }
}

// From a guess at any distance, the search outward finds the same point as the search from the start,
// with two questions for a right guess and a few more for each doubling of the distance.
TEST(DewPointGrid, FindsTheSamePointOutwardFromAGuess) {
  const double start = 20, pressure = SatVaporPressure(20) * 0.5;
  const auto reached = [&](double t) { return SatVaporPressure(t) <= pressure; };
  const DewPointGrid grid(start, kAbsoluteZeroCelsius);
  const double exact = grid.FirstWhere(reached);
  // The guesses are offsets from the exact point's index, found here by a plain scan.
  std::uint64_t index = 0;
  while (grid.at(index) != exact) ++index;
  // The last offset puts the guess on index 1, next to the start. Negative offsets work although
  // the index is unsigned, because the sum wraps round to the smaller index.
  const std::int64_t offs[] = {0, -1, 1, 5, -300, 40000, -std::int64_t(index) + 1};
  for (const std::int64_t off : offs) {
    int questions = 0;
    const double found = grid.FirstWhereNear(index + off, [&](double t) {
      ++questions;
      return reached(t);
    });
    EXPECT_EQ(found, exact) << off;
    // An offset of 0 allows 2 questions, 5 allows 8 and 40000 allows 34.
    EXPECT_LE(questions, 2 + 2 * std::ceil(std::log2(std::abs(off) + 1))) << off;
  }
}

}  // namespace
