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

// The ticks of the range from..to on the named axis. Throws rtl::Exception, naming the axis and
// the problem, for bounds that are not finite, an end not beyond the start, bounds whose tick
// index would leave the 32-bit range, or a range that would need more ticks than can be drawn
// quickly; an axis plans before it draws, so a refused range draws nothing.
//
// A range too narrow to hold three of even the smallest Double step is not refused: its plan has
// Step 0, and the axis raises EZeroDivide when it comes to the search, as the search's next test
// would divide the range by that step.
AxisTicks PlanAxisTicks(const char* axis, double from, double to);

} // namespace plotting
