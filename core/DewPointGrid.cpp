// SPDX-FileCopyrightText: The Tervane team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/DewPointGrid.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// How many steps from x, whose first step removes d, surely remove d too: every subtraction of 0.001 from a
// point of a binade whose exact result stays in the binade removes the same number of the binade's units,
// unless 0.001 is an odd number of half units (ties to even alternate then). A margin of two steps keeps
// clear of the binade's edges, which are walked one by one.
std::uint64_t UniformSteps(double x, double d) {
  if (!std::isnormal(x)) return 1;
  int exponent = 0;
  std::frexp(x, &exponent);  // |x| lies in [2^(exponent-1), 2^exponent)
  const double halfUnits = kDewPointStep / std::ldexp(1.0, exponent - 54);
  if (halfUnits < 0x1p53 && std::fmod(halfUnits, 2) == 1) return 1;
  const double low = std::ldexp(1.0, exponent - 1);
  const double room = x > 0 ? x - low : 2 * low + x;
  const double steps = std::floor(room / d) - 2;
  return steps >= 1 ? static_cast<std::uint64_t>(std::min(steps, 0x1p62)) : 1;
}

}  // namespace

DewPointGrid::DewPointGrid(double start, double floor) : floor_(floor), next_(start) { runs_.reserve(64); }

bool DewPointGrid::HasRun(std::size_t i) const {
  while (runs_.size() <= i && !complete_) {
    const double x = next_;
    const double after = x - kDewPointStep;
    const std::uint64_t first = runs_.empty() ? 0 : runs_.back().first + runs_.back().length;
    if (!(x > floor_) || after == x) {
      runs_.push_back({first, x, 0, 1});
      complete_ = true;
      break;
    }
    const double d = x - after;
    Run run{first, x, d, UniformSteps(x, d)};
    if (!(run.last() > floor_)) {
      // Keep the run's points down to its first at or below the floor.
      std::uint64_t keep = std::min<std::uint64_t>(run.length, std::uint64_t(std::max(0.0, (x - floor_) / d)) + 1);
      while (keep > 1 && !(run.point(keep - 2) > floor_)) --keep;
      while (keep < run.length && run.point(keep - 1) > floor_) ++keep;
      run.length = keep;
      complete_ = true;
    }
    runs_.push_back(run);
    next_ = run.last() - kDewPointStep;
  }
  return runs_.size() > i;
}

std::uint64_t DewPointGrid::size() const {
  HasRun(SIZE_MAX - 1);
  return runs_.back().first + runs_.back().length;
}

double DewPointGrid::at(std::uint64_t k) const { return *PointAt(k); }

std::optional<double> DewPointGrid::PointAt(std::uint64_t k) const {
  // Lay out runs until one holds point k, or the grid ends.
  while (runs_.empty() || runs_.back().first + runs_.back().length <= k)
    if (!HasRun(runs_.size())) return std::nullopt;
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), k,
                                      [](std::uint64_t index, const Run& r) { return index < r.first; });
  const Run& run = *(after - 1);
  return run.point(k - run.first);
}

}  // namespace Module1
