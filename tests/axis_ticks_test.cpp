// Where an axis puts its ticks: the power-of-ten steps, the tick indices, and the ranges refused,
// with the same results on every machine.
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/rtl/extended.h"
#include "plotting/axis_ticks.h"
#include "tests/support/expect_error.h"

namespace {

using plotting::PlanAxisTicks;

TEST(AxisTicks, StepsLieAboveThePowersOfTen) {
  struct Case {
    double from, to;
    int exponent;
    double step;
  } cases[] = {
      {0, 301, 2, 100.00000000000003},     {0, 31, 1, 10.000000000000004},
      {0, 20, 0, 1.0000000000000004},      {0, 0.5, -1, 0.10000000000000005},
      {0, 0.05, -2, 0.010000000000000005}, {0, 5e30, 30, 1e30},
  };
  for (const Case& c : cases) {
    const plotting::AxisTicks t = PlanAxisTicks("AxisX", c.from, c.to);
    EXPECT_EQ(t.Exponent, c.exponent) << c.to;
    EXPECT_EQ(t.Step, c.step) << c.to;
  }
}

// The search halves its way to the step; trying every step from 10^30 down, as the rule is
// written, must give the same one. Ranges of about three steps of every power of ten, at the
// boundaries and one unit in the last place to each side, from several starts.
TEST(AxisTicks, SearchFindsTheStepThatTryingEveryStepFinds) {
  const rtl::Extended tenth =
      rtl::ExtendedFromBytes({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F});
  const auto tryEveryStep = [&](double from, double to) {
    double step = 1e30;
    int exponent = 30;
    while (step != 0 &&
           (rtl::Extended(to) - rtl::Extended(from)) / rtl::Extended(step) < rtl::Extended(3)) {
      step = rtl::ToDouble(tenth * rtl::Extended(step));
      --exponent;
    }
    return std::pair{step, exponent};
  };
  const double inf = std::numeric_limits<double>::infinity();
  int compared = 0;
  for (double step = 1e30; step != 0; step = rtl::ToDouble(tenth * rtl::Extended(step))) {
    const double three = 3 * step;
    for (double width : {std::nextafter(three, 0.0), three, std::nextafter(three, inf), step,
                         std::nextafter(step * 2.9999999999999996, inf), 10 * step}) {
      for (double from : {0.0, -width, -width / 3, step * 7}) {
        const double to = from + width;
        if (!(from < to)) continue;
        const auto [expectedStep, expectedExponent] = tryEveryStep(from, to);
        if (expectedStep == 0) continue; // no step: tested on its own
        plotting::AxisTicks t{};
        const std::string error = ErrorOf([&] { t = PlanAxisTicks("AxisX", from, to); });
        if (!error.empty()) continue; // refused for too many ticks or too far out
        EXPECT_EQ(t.Step, expectedStep) << from << " " << to;
        EXPECT_EQ(t.Exponent, expectedExponent) << from << " " << to;
        ++compared;
      }
    }
  }
  EXPECT_GT(compared, 8000);
}

TEST(AxisTicks, IndicesForOtherRanges) {
  struct Case {
    double from, to;
    int exponent, first, last;
  } cases[] = {
      {0, 0.5, -1, 1, 3},
      {0, 10, 0, 1, 8},
      {0, 100, 1, 1, 8},
      {0, 3, -1, 1, 28},
      {0, 3.0000000000000013, 0, 1, 2},
      {0, 30, 0, 1, 28},
      {-10, -2, 0, -9, -3},
      {-3, 0, -1, -29, -1},
      {-0.5, 0.5, -1, -4, 3},
      {-0.5, 10, 0, -1, 8},
      {2, 9, 0, 1, 7},
      {2.5, 9, 0, 2, 7},
      // A negative zero counts as at or after 0.
      {-0.0, 10, 0, 1, 8},
      // Far from the origin the first index is found without walking there.
      {1e6, 1e6 + 1, -1, 9999999, 10000008},
      {-2e8, -2e8 + 10, 0, -199999999, -199999991},
      // The widest range still drawn: 998 ticks of 10^30.
      {0, 1e33, 30, 1, 998},
  };
  for (const Case& c : cases) {
    const plotting::AxisTicks t = PlanAxisTicks("AxisX", c.from, c.to);
    EXPECT_EQ(t.Exponent, c.exponent) << c.from << " " << c.to;
    EXPECT_EQ(t.First, c.first) << c.from << " " << c.to;
    EXPECT_EQ(t.Last, c.last) << c.from << " " << c.to;
  }
}

TEST(AxisTicks, BadRangesSayWhatIsWrong) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double from, to;
    const char* problem;
  } cases[] = {
      {1, 1, "the end must lie beyond the start"},
      {2, -3, "the end must lie beyond the start"},
      {0, inf, "the bounds must be finite"},
      {std::numeric_limits<double>::quiet_NaN(), 1, "the bounds must be finite"},
      {1e20, 1e20 + 65536, "too far from 0"},
      {-1e300, -1e300 + 1e285, "too far from 0"},
      {0, 1.002e33, "too wide"},
  };
  for (const Case& c : cases) {
    const std::string message = ErrorOf([&] { PlanAxisTicks("AxisY", c.from, c.to); });
    EXPECT_NE(message.find("AxisY from "), std::string::npos) << message;
    EXPECT_NE(message.find(c.problem), std::string::npos) << message;
  }
  // The bounds in as many digits as tell every Double apart.
  EXPECT_EQ(ErrorOf([&] { PlanAxisTicks("AxisY", 0.1, -inf); }),
            "AxisY from 0.10000000000000001 to -inf: the bounds must be finite");
}

TEST(AxisTicks, ARangeTooNarrowForAnyStepHasNoStep) {
  // No Double step fits three times into one unit of the smallest subnormal: the step falls to
  // 0 (the axis then fails as the search would divide by it). The range itself is not refused.
  plotting::AxisTicks t{};
  EXPECT_EQ(ErrorOf([&] { t = PlanAxisTicks("AxisX", 0, 5e-324); }), "");
  EXPECT_EQ(t.Step, 0);
}

// The tick index stays within 2^31 - 3 steps of 0. Ranges of five steps whose outer bound lies at
// that reach or one unit in the last place to either side, above and below 0: for a step of
// about 1; for the step where a bound comes closest to the reach from inside, 2^-30.5 steps (a
// quotient rounded to Double would refuse it); and for a subnormal step that reaches it exactly.
// The steps from 0 are one extended quotient, so every machine draws and refuses the same ranges.
TEST(AxisTicks, TheReachOfTheTickIndexIsTheSameOnEveryMachine) {
  struct Drawn {
    double from, to;
    int exponent, first, last;
  } drawn[] = {
      {0x1.ffffffe000003p+30, 0x1.fffffff400003p+30, 0, 2147483639, 2147483643},
      {-0x1.fffffff400003p+30, -0x1.ffffffe000003p+30, 0, -2147483644, -2147483641},
      {0x1.4a2f1fea2a249p-853, 0x1.4a2f1ff70ffbdp-853, -266, 2147483639, 2147483643},
      {-0x1.4a2f1ff70ffbdp-853, -0x1.4a2f1fea2a249p-853, -266, -2147483644, -2147483641},
      {0x0.00000ffffffefp-1022, 0x0.00000fffffff9p-1022, -323, 2147483639, 2147483643},
      {-0x0.00000fffffff9p-1022, -0x0.00000ffffffefp-1022, -323, -2147483644, -2147483641},
  };
  for (const Drawn& c : drawn) {
    plotting::AxisTicks t{};
    EXPECT_EQ(ErrorOf([&] { t = PlanAxisTicks("AxisX", c.from, c.to); }), "") << c.from;
    EXPECT_EQ(t.Exponent, c.exponent) << c.from;
    EXPECT_EQ(t.First, c.first) << c.from;
    EXPECT_EQ(t.Last, c.last) << c.from;
  }
  const std::pair<double, double> refused[] = {
      {0x1.ffffffe000004p+30, 0x1.fffffff400004p+30}, // 2^-49.4 steps beyond the reach
      {-0x1.fffffff400004p+30, -0x1.ffffffe000004p+30},
      {0x1.4a2f1fea2a24ap-853, 0x1.4a2f1ff70ffbep-853},
      {-0x1.4a2f1ff70ffbep-853, -0x1.4a2f1fea2a24ap-853},
      {0x0.00000fffffff0p-1022, 0x0.00000fffffffap-1022}, // exactly at the reach
      {-0x0.00000fffffffap-1022, -0x0.00000fffffff0p-1022},
      {0x0.00000fffffff1p-1022, 0x0.00000fffffffbp-1022},
      {-0x0.00000fffffffbp-1022, -0x0.00000fffffff1p-1022},
  };
  for (const auto& range : refused) {
    const std::string message = ErrorOf([&] { PlanAxisTicks("AxisX", range.first, range.second); });
    EXPECT_NE(message.find("too far from 0"), std::string::npos) << range.first << ": " << message;
  }
}

} // namespace
