#include "DewPointGrid.h"

#include <algorithm>
#include <cmath>

namespace Module1 {

namespace {

// How many steps from x, with the first step's decrement d, surely repeat that decrement: every
// subtraction of 0.001 from a point of the binade whose exact result stays in the binade removes the
// same multiple of the binade's unit, unless 0.001 is an odd number of half units (ties to even then
// alternate). A margin of two steps keeps clear of the binade's edges; the edges are walked one by one.
std::uint64_t UniformSteps(double x, double d) {
  if (x == 0 || !std::isnormal(x)) return 1;
  int exponent = 0;
  std::frexp(x, &exponent);
  const double unit = std::ldexp(1.0, exponent - 53);
  const double halves = kDewPointStep / unit * 2;
  if (halves < 1e18 && std::fmod(halves, 2) == 1) return 1;
  const double low = std::ldexp(1.0, exponent - 1);  // the binade is [low, 2 low) in magnitude
  const double room = x > 0 ? x - low : 2 * low + x;
  const double steps = std::floor(room / d) - 2;
  return steps >= 1 ? static_cast<std::uint64_t>(std::min(steps, 0x1p62)) : 1;
}

}  // namespace

DewPointGrid::DewPointGrid(double start, double floor) {
  double x = start;
  while (true) {
    const double next = x - kDewPointStep;
    if (!(x > floor) || next == x || !std::isfinite(x)) {
      runs_.push_back({size_, x, 0, 1});
      ++size_;
      return;
    }
    const double d = x - next;
    const std::uint64_t length = UniformSteps(x, d);
    runs_.push_back({size_, x, d, length});
    size_ += length;
    const double last = x - static_cast<double>(length - 1) * d;
    // The walk goes on from the last point by one real subtraction.
    if (!(last > floor)) {
      // The run reached the floor: keep only its points down to the first at or below it.
      Run& run = runs_.back();
      const auto above = static_cast<std::uint64_t>(std::max(0.0, std::ceil((x - floor) / d)));
      std::uint64_t keep = std::min(length, above + 1);
      while (keep > 1 && !(x - static_cast<double>(keep - 2) * d > floor)) --keep;
      while (keep < length && x - static_cast<double>(keep - 1) * d > floor) ++keep;
      size_ -= length - keep;
      run.length = keep;
      return;
    }
    x = last - kDewPointStep;
  }
}

double DewPointGrid::at(std::uint64_t k) const {
  const auto run = std::upper_bound(runs_.begin(), runs_.end(), k,
                                    [](std::uint64_t index, const Run& r) { return index < r.first; }) - 1;
  return run->start - static_cast<double>(k - run->first) * run->step;
}

}  // namespace Module1
