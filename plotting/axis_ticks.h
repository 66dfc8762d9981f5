// Where an axis puts its ticks. A tick with index h stands at world h x Step; Step is the
// power of ten 10^Exponent as the system computes it, a few units in the last place above the
// exact power.
#pragma once

#include <cstdint>

namespace plotting {

// Beyond this many ticks a range is refused: only ranges of about 10^33 and wider need them.
constexpr std::int64_t kMostAxisTicks = 1000;

struct AxisTicks {
  double Step;
  std::int32_t Exponent;
  std::int32_t First; // the first index drawn
  std::int32_t Last;  // the last index drawn
};

// Throws rtl::Exception, naming the axis and the problem, for bounds that are not finite, an
// end not beyond the start, bounds whose tick index would leave the 32-bit range, or a range
// that would need more ticks than can be drawn quickly. An axis calls it before it draws, so a
// refused range draws nothing.
void RefuseBadAxisRange(const char* axis, double from, double to);

// The ticks of a range that RefuseBadAxisRange lets through. The power-of-ten search raises
// EZeroDivide for a range too narrow to hold three of even the smallest Double step: the step
// falls to 0 and the search divides by it.
AxisTicks PlanAxisTicks(double from, double to);

} // namespace plotting
