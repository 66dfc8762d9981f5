// Where an axis puts its ticks: the power-of-ten search and the first and last index.
#include "plotting/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/rtl/extended.h"
#include "platform/rtl/sysutils.h"

namespace plotting {

using rtl::Extended;
using rtl::ToDouble;

namespace {

// One tenth in the extended format, as the system's constant holds it; not exactly 0.1, so
// every step lies a few units in the last place above its power of ten.
const Extended kTenth =
    rtl::ExtendedFromBytes({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F});
constexpr int kLeastSteps = 3;
// Tick indices and their neighbours (h + 2) must stay 32-bit integers.
const Extended kLargestIndex(std::int32_t{2147483645});

// Seventeen significant digits: enough to tell any two Doubles apart.
std::string Text(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

[[noreturn]] void BadRange(const char* axis, double from, double to, const std::string& problem) {
  throw rtl::Exception(std::string(axis) + " from " + Text(from) + " to " + Text(to) + ": " +
                       problem);
}

struct PowerOfTen {
  double Step;
  std::int32_t Exponent;
};

// The steps the search tries: 10^30, then each one tenth of the one before (as the extended
// tenth makes it, stored to Double), down to the first that is 0. They never depend on the range,
// so they are worked out once.
const std::vector<double>& SearchSteps() {
  static const std::vector<double> steps = [] {
    std::vector<double> s{1e30};
    while (s.back() != 0)
      s.push_back(ToDouble(kTenth * Extended(s.back())));
    return s;
  }();
  return steps;
}

// The largest of those steps that the range holds at least three times; Step 0 when the range is
// too narrow to hold three of even the smallest Double step. The steps fall strictly and a
// quotient never falls as its divisor does, so the steps held fewer than three times come
// first and the first one held three times is found by halving: the same step as trying them
// one after another, with a handful of divisions instead of one per power of ten.
PowerOfTen SearchStep(double from, double to) {
  const Extended range = Extended(to) - Extended(from);
  const Extended leastSteps(kLeastSteps);
  const std::vector<double>& steps = SearchSteps();
  const auto found = std::partition_point(steps.begin(), steps.end(), [&](double step) {
    return step != 0 && range / Extended(step) < leastSteps;
  });
  return {*found, std::int32_t(30 - (found - steps.begin()))};
}

bool AtOrBefore(std::int64_t h, double step, double bound) {
  return Extended(h) * Extended(step) <= Extended(bound);
}

bool AtOrAfter(std::int64_t h, double step, double bound) {
  return Extended(h) * Extended(step) >= Extended(bound);
}

// How many steps x lies from 0: one extended division, so the same bits on every machine.
Extended StepsFromZero(double x, double step) {
  return Extended(x) / Extended(step);
}

// The first index: outward from +-1 for as long as the next index does not pass the start. The
// walk's result is estimated from the start's steps from 0 and then settled by the walk's own
// comparisons.
std::int32_t FirstIndex(double from, double step, std::int32_t estimate) {
  if (from >= 0) { // -0.0 too
    std::int64_t h = std::max<std::int64_t>(1, estimate);
    while (AtOrBefore(h + 1, step, from))
      ++h;
    while (h > 1 && !AtOrBefore(h, step, from))
      --h;
    return std::int32_t(h);
  }
  std::int64_t h = std::min<std::int64_t>(-1, estimate);
  while (AtOrAfter(h - 1, step, from))
    --h;
  while (h < -1 && !AtOrAfter(h, step, from))
    ++h;
  return std::int32_t(h);
}

// The last index: each index is followed by the next while the index after that lies at or
// before the end.
std::int32_t LastIndex(std::int32_t first, double to, double step, std::int32_t estimate) {
  std::int64_t h = std::max<std::int64_t>(first, std::int64_t{estimate} - 1);
  while (AtOrBefore(h + 2, step, to))
    ++h;
  while (h > first && !AtOrBefore(h + 1, step, to))
    --h;
  return std::int32_t(h);
}

} // namespace

AxisTicks PlanAxisTicks(const char* axis, double from, double to) {
  if (!std::isfinite(from) || !std::isfinite(to))
    BadRange(axis, from, to, "the bounds must be finite");
  if (!(from < to)) BadRange(axis, from, to, "the end must lie beyond the start");
  const PowerOfTen p = SearchStep(from, to);
  if (p.Step == 0) return {0, p.Exponent, 0, 0};
  const Extended fromSteps = StepsFromZero(from, p.Step), toSteps = StepsFromZero(to, p.Step);
  const auto withinReach = [](Extended steps) {
    return -kLargestIndex < steps && steps < kLargestIndex;
  };
  if (!withinReach(fromSteps) || !withinReach(toSteps))
    BadRange(axis, from, to,
             "the bounds lie too far from 0 for the tick index (over 2^31 steps of 10^" +
                 std::to_string(p.Exponent) + ")");
  AxisTicks t{p.Step, p.Exponent, FirstIndex(from, p.Step, rtl::Round(fromSteps)), 0};
  t.Last = LastIndex(t.First, to, p.Step, rtl::Round(toSteps));
  if (std::int64_t(t.Last) - t.First + 1 > kMostAxisTicks)
    BadRange(axis, from, to,
             "the range is too wide: it would need more than " + std::to_string(kMostAxisTicks) +
                 " ticks of 10^" + std::to_string(p.Exponent));
  return t;
}

} // namespace plotting
