#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

namespace Module1 {

// The temperatures the dew point search visits: x0, x0 - 0.001, ... each formed by subtracting 0.001
// from the one before, so that their rounding errors add up; down to the first at or below the floor,
// or to where the step vanishes in the rounding of a huge start. Any point comes without walking there:
// within a binade the subtraction removes the same amount each time, so the grid is made of
// arithmetic progressions.
class DewPointGrid {
 public:
  DewPointGrid(double start, double floor);

  std::uint64_t size() const { return size_; }
  double at(std::uint64_t k) const;

  // Runs of points with a common step: start - j * step for j below length.
  struct Run {
    std::uint64_t first;  // index of its first point
    double start;
    double step;
    std::uint64_t length;
  };
  const std::vector<Run>& runs() const { return runs_; }

  // The first point where "reached" holds, for a predicate that is false along the grid and then true
  // for good; the last point if it never holds. Asks the predicate a few dozen times at most.
  template <class Predicate>
  double FirstWhere(Predicate reached) const;

 private:
  std::vector<Run> runs_;
  std::uint64_t size_ = 0;
};

// The grid step, 0.001 degrees Celsius.
inline constexpr double kDewPointStep = 0.001;

template <class Predicate>
double DewPointGrid::FirstWhere(Predicate reached) const {
  const auto point = [](const Run& run, std::uint64_t j) { return run.start - double(j) * run.step; };
  const auto run = std::partition_point(runs_.begin(), runs_.end(),
                                        [&](const Run& r) { return !reached(point(r, r.length - 1)); });
  if (run == runs_.end()) return point(runs_.back(), runs_.back().length - 1);
  std::uint64_t low = 0, high = run->length - 1;  // the point at high is reached
  while (low < high) {
    const std::uint64_t middle = low + (high - low) / 2;
    if (reached(point(*run, middle)))
      high = middle;
    else
      low = middle + 1;
  }
  return point(*run, low);
}

}  // namespace Module1
