// The run-time library's numbers: extended arithmetic with its three errors, Round, wide products,
// Cos/Sin and IntToStr.
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/rtl/extended.h"
#include "platform/rtl/wide_arithmetic.h"
#include "tests/support/expect_error.h"

namespace {

using rtl::Extended;

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();
// 2^1024, the power of two after the largest Double, and the largest finite extended value.
const Extended kBeyondDouble = rtl::ExtendedFromBytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x43});
const Extended kLargest =
    rtl::ExtendedFromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0x7F});

TEST(Round, TiesToEvenWithin32Bits) {
  struct Case {
    Extended in;
    std::int32_t out;
  } cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {-0.5, 0},
      // 1.5 less one unit in the extended format's last place, below any Double's reach
      {rtl::ExtendedFromBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xBF, 0xFF, 0x3F}), 1},
      {-1.5, -2},
      {2147483647.0, 2147483647},
      {2147483647.49, 2147483647},
      {-2147483648.0, -2147483648},
      {-2147483648.5, -2147483648}, // a tie that rounds to the even value in range
      {263.8888888888889, 264},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rtl::Round(c.in), c.out) << c.out;
}

TEST(Round, NaNAndOutOfRangeAreInvalid) {
  for (double v :
       {2147483647.5, 2147483648.0, -2147483648.51, -2147483649.0, 1e30, kInf, -kInf, kNaN})
    EXPECT_EQ(ErrorOf([&] { rtl::Round(Extended(v)); }), kInvalid) << v;
}

TEST(Extended, ErrorsCarryTheSystemsMessages) {
  struct Case {
    const char* name;
    std::function<void()> op;
    const char* message;
  } cases[] = {
      {"1/0", [] { Extended(1.0) / Extended(0.0); }, kZeroDivide},
      {"-1/-0", [] { Extended(-1.0) / Extended(-0.0); }, kZeroDivide},
      {"0/0", [] { Extended(0.0) / Extended(0.0); }, kInvalid},
      {"0 x inf", [] { Extended(0.0) * Extended(kInf); }, kInvalid},
      {"inf - inf", [] { Extended(kInf) - Extended(kInf); }, kInvalid},
      {"inf / inf", [] { Extended(kInf) / Extended(kInf); }, kInvalid},
      {"2^1024 stored to Double", [] { rtl::ToDouble(kBeyondDouble); }, kOverflow},
      {"-DBL_MAX x 2 stored", [] { rtl::ToDouble(Extended(-DBL_MAX) * Extended(2)); }, kOverflow},
      {"extended overflow", [] { kLargest* Extended(2); }, kOverflow},
      {"NaN < 1", [] { (void)(Extended(kNaN) < Extended(1.0)); }, kInvalid},
      {"1 <= NaN", [] { (void)(Extended(1.0) <= Extended(kNaN)); }, kInvalid},
      {"NaN > NaN", [] { (void)(Extended(kNaN) > Extended(kNaN)); }, kInvalid},
      {"1 >= NaN", [] { (void)(Extended(1.0) >= Extended(kNaN)); }, kInvalid},
      {"signalling NaN loaded",
       [] { (void)Extended(std::numeric_limits<double>::signaling_NaN()); }, kInvalid},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ErrorOf(c.op), c.message) << c.name;
}

TEST(Extended, ErrorsShareOneBaseClass) {
  EXPECT_THROW(Extended(1.0) / Extended(0.0), rtl::EZeroDivide);
  EXPECT_THROW(Extended(0.0) / Extended(0.0), rtl::EInvalidOp);
  EXPECT_THROW(rtl::ToDouble(kBeyondDouble), rtl::EOverflow);
  EXPECT_THROW(Extended(1.0) / Extended(0.0), rtl::EMathError);
  EXPECT_THROW(Extended(1.0) / Extended(0.0), rtl::Exception);
}

TEST(Extended, QuietResultsPass) {
  // Underflow, denormals and inexact results raise nothing.
  EXPECT_EQ(rtl::ToDouble(Extended(1e-300) * Extended(1e-300)), 0.0);
  EXPECT_EQ(rtl::ToDouble(Extended(DBL_MIN) / Extended(4.0)), DBL_MIN / 4);
  EXPECT_EQ(rtl::ToDouble(Extended(1.0) / Extended(3.0)), 1.0 / 3.0);
  // Quiet NaNs and infinities pass through arithmetic and storing.
  EXPECT_TRUE(std::isnan(rtl::ToDouble(Extended(kNaN) + Extended(1.0))));
  EXPECT_TRUE(std::isnan(rtl::ToDouble(Extended(kNaN) / Extended(0.0))));
  EXPECT_EQ(rtl::ToDouble(Extended(kInf) + Extended(1.0)), kInf);
  EXPECT_EQ(rtl::ToDouble(Extended(kInf) / Extended(0.0)), kInf);
  EXPECT_EQ(rtl::ToDouble(Extended(DBL_MAX)), DBL_MAX);
  EXPECT_FALSE(Extended(kNaN) == Extended(kNaN));
}

TEST(Extended, KeepsA64BitSignificandUntilStored) {
  // 1 + 2^-60 exists in extended precision and is lost only when stored to Double.
  const Extended sum = Extended(1.0) + Extended(std::ldexp(1.0, -60));
  EXPECT_TRUE(sum > Extended(1.0));
  EXPECT_EQ(rtl::ToDouble(sum), 1.0);
  // Storing rounds to nearest, ties to even: 1 + 2^-53 is half-way and goes to 1.
  EXPECT_EQ(rtl::ToDouble(Extended(1.0) + Extended(std::ldexp(1.0, -53))), 1.0);
  // No more than 64 bits: 1 + 2^-64 is half-way between 1 and its successor 1 + 2^-63 and
  // stays 1, where a wider significand would keep it.
  EXPECT_TRUE(Extended(1.0) + Extended(std::ldexp(1.0, -64)) == Extended(1.0));
  EXPECT_TRUE(Extended(1.0) + Extended(std::ldexp(1.0, -63)) > Extended(1.0));
}

#ifdef QUAVENOR_HAS_HARDWARE_EXTENDED
void LoadControlWord(std::uint16_t word) {
  __asm__ volatile("fldcw %0" : : "m"(word));
}

// Every suite runs with the unit as programs find it: set by the library before main.
TEST(FloatingPointUnit, StartsWith64BitsRoundingToNearest) {
  // Precision (bits 8 and 9) 64 bits, rounding (bits 10 and 11) to nearest.
  EXPECT_EQ(rtl::FloatingPointControlWord() & 0x0F00, 0x0300);
}

// A unit left at a 53-bit significand rounding upwards gives other results; the setting
// restores precision and rounding and keeps the exception masks. The sum is the hardware's in
// every build, the software format's too, which the unit does not touch.
TEST(FloatingPointUnit, SettingRestoresPrecisionAndRounding) {
  using Hardware = rtl::HardwareExtended;
  volatile double one = 1.0, tiny = std::ldexp(1.0, -60); // not folded by the compiler
  const auto sum = [&] { return rtl::ToDouble(Hardware(one) + Hardware(tiny)); };
  const std::uint16_t before = rtl::FloatingPointControlWord();
  LoadControlWord(0x0A7F);
  const double upwards53 = sum();
  rtl::SetFloatingPointUnit();
  const std::uint16_t after = rtl::FloatingPointControlWord();
  const double set = sum();
  LoadControlWord(before);
  EXPECT_EQ(upwards53, 1.0 + std::ldexp(1.0, -52));
  EXPECT_EQ(after, 0x037F);
  EXPECT_EQ(set, 1.0);
}
#endif

TEST(Extended, TenthFromItsTenBytes) {
  const Extended tenth =
      rtl::ExtendedFromBytes({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F});
  // The ten bytes are read as fields, so the tenth is the same on every machine: the correctly
  // rounded quotient.
  EXPECT_TRUE(tenth == Extended(1) / Extended(10));
  EXPECT_TRUE(tenth < Extended(0.1)); // the Double nearest a tenth lies above it
}

// The product and the quotient from 32-bit parts, which processors without 128-bit arithmetic
// use, against the compiler's own 128-bit arithmetic: the halves' extremes, where every carry of
// the parts' sum and every correction of a digit's estimate is taken, and runs of mixed bits.
class WideArithmetic : public ::testing::Test {
protected:
  WideArithmetic() {
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 200; ++i) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      values.push_back(state ^ (state >> 29));
    }
  }
  std::vector<std::uint64_t> values = {0,
                                       1,
                                       0xFFFFFFFFu,
                                       0x100000000u,
                                       ~0ull,
                                       ~0ull - 1,
                                       1ull << 63,
                                       0xFFFFFFFF00000000u,
                                       0x80000001u,
                                       0x7FFFFFFFFFFFFFFF,
                                       0x8000000100000000u,
                                       0x80000000FFFFFFFFu};
};

TEST_F(WideArithmetic, ProductInParts) {
  for (std::uint64_t a : values)
    for (std::uint64_t b : values)
      ASSERT_TRUE(rtl::WideProductInParts(a, b) == rtl::u128{a} * b) << a << " " << b;
}

TEST_F(WideArithmetic, QuotientInParts) {
  for (std::uint64_t d : values) {
    const std::uint64_t divisor = d | 1ull << 63; // its top bit set
    for (std::uint64_t h : values) {
      const std::uint64_t high = h % divisor; // below the divisor
      for (std::uint64_t low : values) {
        const rtl::u128 dividend = rtl::u128{high} << 64 | low;
        std::uint64_t remainder = 0;
        const std::uint64_t quotient = rtl::WideQuotientInParts(high, low, divisor, remainder);
        ASSERT_TRUE(quotient == dividend / divisor && remainder == dividend % divisor)
            << high << " " << low << " / " << divisor;
      }
    }
  }
}

TEST(Trigonometry, CorrectForEveryFiniteArgument) {
  struct Case {
    double x, cos, sin;
  } cases[] = {
      {0.0, 1.0, 0.0},
      {1.0471975511965976, 0.5000000000000001, 0.8660254037844386},
      {1.5707963267948966, 6.123233995736766e-17, 1.0},
      {0x1.0c152382d8p0, 0.49999999999937955, 0.8660254037847969},
      {0x1p63, 0.011800076512800236, 0.9999303766734422},
      {1e22, 0.523214785395139, -0.8522008497671888},
      {1e300, -0.5753861119575491, -0.8178819121159085},
      {0x1p1000, 0.9872460775989135, -0.15920170308624243},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rtl::ToDouble(rtl::Cos(Extended(c.x))), c.cos) << c.x;
    EXPECT_EQ(rtl::ToDouble(rtl::Sin(Extended(c.x))), c.sin) << c.x;
  }
  EXPECT_TRUE(std::signbit(rtl::ToDouble(rtl::Sin(Extended(-0.0)))));
}

TEST(Trigonometry, InfinityIsInvalidAndQuietNaNPasses) {
  for (double x : {kInf, -kInf}) {
    EXPECT_EQ(ErrorOf([&] { rtl::Cos(Extended(x)); }), kInvalid);
    EXPECT_EQ(ErrorOf([&] { rtl::Sin(Extended(x)); }), kInvalid);
  }
  EXPECT_TRUE(rtl::Cos(Extended(kNaN)).IsNaN());
  EXPECT_TRUE(rtl::Sin(Extended(kNaN)).IsNaN());
}

TEST(IntToStr, DecimalWithoutPlusOrLeadingZeros) {
  struct Case {
    std::int32_t in;
    const char* out;
  } cases[] = {{0, "0"},
               {7, "7"},
               {-1, "-1"},
               {10, "10"},
               {-30, "-30"},
               {2147483647, "2147483647"},
               {-2147483647 - 1, "-2147483648"}};
  for (const Case& c : cases)
    EXPECT_EQ(rtl::IntToStr(c.in), c.out);
}

} // namespace
