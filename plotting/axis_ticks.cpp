// Where an axis puts its ticks: the power-of-ten search and the first and last index.
#include "plotting/axis_ticks.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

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
constexpr long double kLargestIndex = 2147483645.0L;

std::string Text(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

[[noreturn]] void BadRange(const char* axis, double from, double to, const std::string& problem) {
  throw rtl::Exception(std::string(axis) + " from " + Text(from) + " to " + Text(to) + ": " +
                       problem);
}

struct PowerOfTen {
  double Step;
  std::int32_t Exponent;
};

// The largest power of ten (as the extended tenth makes it) that the range holds at least three
// times, from 10^30 down. Ends with Step 0, before dividing by it, when the range is too narrow
// to hold three of even the smallest Double step.
PowerOfTen SearchStep(double from, double to) {
  PowerOfTen p{1e30, 30};
  // The first test always runs, so working out the range once raises what it would raise there.
  const Extended range = Extended(to) - Extended(from);
  const Extended leastSteps(kLeastSteps);
  while (p.Step != 0 && range / Extended(p.Step) < leastSteps) {
    p.Step = ToDouble(kTenth * Extended(p.Step));
    --p.Exponent;
  }
  return p;
}

bool AtOrBefore(std::int64_t h, double step, double bound) {
  return Extended(h) * Extended(step) <= Extended(bound);
}

bool AtOrAfter(std::int64_t h, double step, double bound) {
  return Extended(h) * Extended(step) >= Extended(bound);
}

// The first index: outward from +-1 for as long as the next index does not pass the start. The
// walk's result is estimated from the quotient and then settled by the walk's own comparisons.
std::int32_t FirstIndex(double from, double step) {
  if (from >= 0) { // -0.0 too
    std::int64_t h = std::max<std::int64_t>(1, std::int64_t(std::floor(from / (long double)step)));
    while (AtOrBefore(h + 1, step, from))
      ++h;
    while (h > 1 && !AtOrBefore(h, step, from))
      --h;
    return std::int32_t(h);
  }
  std::int64_t h = std::min<std::int64_t>(-1, std::int64_t(std::ceil(from / (long double)step)));
  while (AtOrAfter(h - 1, step, from))
    --h;
  while (h < -1 && !AtOrAfter(h, step, from))
    ++h;
  return std::int32_t(h);
}

// The last index: each index is followed by the next while the index after that lies at or
// before the end.
std::int32_t LastIndex(std::int32_t first, double to, double step) {
  std::int64_t h =
      std::max<std::int64_t>(first, std::int64_t(std::floor(to / (long double)step)) - 1);
  while (AtOrBefore(h + 2, step, to))
    ++h;
  while (h > first && !AtOrBefore(h + 1, step, to))
    --h;
  return std::int32_t(h);
}

} // namespace

void RefuseBadAxisRange(const char* axis, double from, double to) {
  if (!std::isfinite(from) || !std::isfinite(to))
    BadRange(axis, from, to, "the bounds must be finite");
  if (!(from < to)) BadRange(axis, from, to, "the end must lie beyond the start");
  const PowerOfTen p = SearchStep(from, to);
  if (p.Step == 0) return; // the search itself fails, when the axis comes to it
  const long double reach =
      std::max(std::fabs(from / (long double)p.Step), std::fabs(to / (long double)p.Step));
  if (!(reach < kLargestIndex))
    BadRange(axis, from, to,
             "the bounds lie too far from 0 for the tick index (over 2^31 steps of 10^" +
                 std::to_string(p.Exponent) + ")");
  const std::int32_t first = FirstIndex(from, p.Step);
  if (std::int64_t(LastIndex(first, to, p.Step)) - first + 1 > kMostAxisTicks)
    BadRange(axis, from, to,
             "the range is too wide: it would need more than " + std::to_string(kMostAxisTicks) +
                 " ticks of 10^" + std::to_string(p.Exponent));
}

AxisTicks PlanAxisTicks(double from, double to) {
  const PowerOfTen p = SearchStep(from, to);
  // The search's next test would divide the range by a step of 0.
  if (p.Step == 0) throw rtl::EZeroDivide();
  AxisTicks t{p.Step, p.Exponent, FirstIndex(from, p.Step), 0};
  t.Last = LastIndex(t.First, to, p.Step);
  return t;
}

} // namespace plotting
