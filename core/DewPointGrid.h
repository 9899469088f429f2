// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace Module1 {

// The grid step, 0.001 degrees Celsius.
inline constexpr double kDewPointStep = 0.001;

// The temperatures the dew point search visits: x0, x0 - 0.001, ... each formed by subtracting 0.001
// from the one before, so that their rounding errors add up; down to the first at or below the floor,
// or to where the step vanishes in the rounding of a huge start. Any point comes without walking there:
// within a binade the subtraction removes the same amount each time, so the grid is a chain of
// arithmetic progressions ("runs"), laid out as far as they are asked for.
class DewPointGrid {
 public:
  DewPointGrid(double start, double floor);

  std::uint64_t size() const;
  double at(std::uint64_t k) const;

  // The first point where "reached" holds, for a predicate that is false along the grid and then true
  // for good; the last point if it never holds. Asks the predicate a few dozen times at most.
  template <class Predicate>
  double FirstWhere(Predicate reached) const;

  // The same point, searched outward from the point at index `near`, where "reached" must not hold at
  // index 0: twice for a guess that is right, and twice the logarithm of its distance more otherwise.
  template <class Predicate>
  double FirstWhereNear(std::uint64_t near, Predicate reached) const;

 private:
  struct Run {
    std::uint64_t first;  // index of its first point
    double start;
    double step;
    std::uint64_t length;
    double point(std::uint64_t j) const { return start - double(j) * step; }
    double last() const { return point(length - 1); }
  };

  // Lays out runs until there is one at index i or the grid ends; false if it ended before.
  bool HasRun(std::size_t i) const;
  // The point at index k; nothing beyond the grid's end.
  std::optional<double> PointAt(std::uint64_t k) const;

  double floor_;
  mutable std::vector<Run> runs_;
  mutable double next_;  // the first point not yet in a run
  mutable bool complete_ = false;
};

template <class Predicate>
double DewPointGrid::FirstWhere(Predicate reached) const {
  // Gallop over the runs' last points, then halve: first between runs, then within the run.
  std::size_t low = 0, high = 0;
  while (true) {
    if (!HasRun(high)) {
      high = runs_.size() - 1;
      if (!reached(runs_[high].last())) return runs_[high].last();
      break;
    }
    if (reached(runs_[high].last())) break;
    low = high + 1;
    high = 2 * high + 1;
  }
  while (low < high) {
    const std::size_t middle = low + (high - low) / 2;
    if (reached(runs_[middle].last()))
      high = middle;
    else
      low = middle + 1;
  }
  const Run& run = runs_[low];
  std::uint64_t first = 0, last = run.length - 1;  // the point at last is reached
  while (first < last) {
    const std::uint64_t middle = first + (last - first) / 2;
    if (reached(run.point(middle)))
      last = middle;
    else
      first = middle + 1;
  }
  return run.point(first);
}

template <class Predicate>
double DewPointGrid::FirstWhereNear(std::uint64_t near, Predicate reached) const {
  // A bracket (low, high]: the point at low not reached, the one at high reached.
  std::uint64_t low = 0, high = std::max<std::uint64_t>(near, 1);
  const std::optional<double> guess = PointAt(high);
  if (!guess) return FirstWhere(reached);
  if (reached(*guess)) {
    for (std::uint64_t stride = 1; high - low > 1; stride *= 2) {
      const std::uint64_t below = high > stride ? high - stride : 0;
      if (below == 0 || !reached(*PointAt(below))) {
        low = below;
        break;
      }
      high = below;
    }
  } else {
    low = high;
    for (std::uint64_t stride = 1;; stride *= 2) {
      const std::optional<double> further = PointAt(low + stride);
      if (!further) return FirstWhere(reached);  // the end is near: the general search finds it
      if (reached(*further)) {
        high = low + stride;
        break;
      }
      low += stride;
    }
  }
  while (high - low > 1) {
    const std::uint64_t middle = low + (high - low) / 2;
    if (reached(*PointAt(middle)))
      high = middle;
    else
      low = middle;
  }
  return *PointAt(high);
}

}  // namespace Module1
