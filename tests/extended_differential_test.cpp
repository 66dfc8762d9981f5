// The software extended format against the x87 unit, operation by operation, on about a
// million pairs of operands: random bit patterns and the hard cases (exact ties, results near
// and at the denormal boundary, overflow in the format and on storing to Double, infinities,
// NaNs, signed zeros). Every result must have the same bits, every error the same message.
#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/extended_differential.h"

namespace {

using differential::Op;
using rtl::ExtendedBits;

constexpr int kBias = ExtendedBits::kBias;

class Operands {
public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  std::uint64_t Bits() { return random_(); }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Coin() { return (random_() & 1) != 0; }

  // A valid encoding: the integer bit is set exactly when the exponent is not zero.
  static ExtendedBits Make(bool negative, int exponent, std::uint64_t significand) {
    const std::uint64_t integerBit = ExtendedBits::kIntegerBit;
    significand = exponent == 0 ? significand & ~integerBit : significand | integerBit;
    return {static_cast<std::uint16_t>((negative ? ExtendedBits::kSign : 0) | exponent),
            significand};
  }

  // Random, all ones, or only a few leading bits set: short significands make exact results
  // and ties in every operation.
  std::uint64_t Significand() {
    switch (Between(0, 3)) {
    case 0:
      return ~std::uint64_t{0} << Between(0, 3);
    case 1: {
      const int bits = Between(1, 64);
      return bits == 64 ? Bits() : Bits() << (64 - bits);
    }
    default:
      return Bits();
    }
  }

  ExtendedBits Random() { return Make(Coin(), Between(0, 0x7FFE), Significand()); }

  // Exponents where results turn denormal, overflow the format or a Double, or leave the
  // 32-bit range; and the special values.
  ExtendedBits Edge() {
    static const int centres[] = {0,
                                  1,
                                  2,
                                  64,
                                  8191,
                                  8192,
                                  8255,
                                  0x7FFE,
                                  0x7FFD,
                                  kBias - 1022,
                                  kBias - 1023,
                                  kBias - 1074,
                                  kBias - 1075,
                                  kBias + 1023,
                                  kBias + 1024,
                                  kBias - 2,
                                  kBias - 1,
                                  kBias,
                                  kBias + 30,
                                  kBias + 31,
                                  kBias + 63,
                                  16382 + 8192};
    if (Between(0, 5) == 0) return Special();
    const int centre = centres[Between(0, std::size(centres) - 1)];
    const int exponent = std::clamp(centre + Between(-3, 3), 0, 0x7FFE);
    return Make(Coin(), exponent, Significand());
  }

  ExtendedBits Special() {
    const std::uint64_t one = std::uint64_t{1} << 63;
    const ExtendedBits specials[] = {
        {0, 0},                                   // +0
        {0x8000, 0},                              // -0
        {0x7FFF, one},                            // +infinity
        {0xFFFF, one},                            // -infinity
        {0x7FFF, one | one >> 1},                 // the default quiet NaN
        {0xFFFF, one | one >> 1 | (Bits() >> 2)}, // quiet NaN with a payload
        {0x7FFF, one | ((Bits() >> 2) | 1)},      // signalling NaN
        {0, 1},                                   // smallest denormal
        {0, ~one},                                // largest denormal
        {1, one},                                 // smallest normal
        {0x7FFE, ~std::uint64_t{0}},              // largest finite
        {kBias, one},                             // 1
        {kBias + 1023, ~std::uint64_t{0} << 11},  // the largest Double
        {kBias + 1023, ~std::uint64_t{0} << 10},  // half-way past it
        {kBias + 30, one | one >> 1},             // 2^31 + 2^30
        {kBias + 31, one},                        // 2^31
        {kBias - 1, one},                         // 0.5
    };
    ExtendedBits s = specials[Between(0, std::size(specials) - 1)];
    if (Coin()) s.signExponent ^= ExtendedBits::kSign;
    return s;
  }

  // A second operand close in exponent to the first: cancellation, carries and ties in sums.
  ExtendedBits Near(const ExtendedBits& a) {
    const int exponent = std::clamp(a.BiasedExponent() + Between(-70, 70), 0, 0x7FFE);
    return Make(Coin(), exponent, Significand());
  }

private:
  std::mt19937_64 random_;
};

struct Mismatch {
  Op op;
  ExtendedBits a, b;
  differential::Outcome soft, hardware;
};

// Runs every operation on one pair; keeps the first few mismatches for the report.
void Compare(ExtendedBits a, ExtendedBits b, long& mismatches, std::vector<Mismatch>& shown) {
  for (int i = 0; i < static_cast<int>(Op::Count); ++i) {
    const Op op = static_cast<Op>(i);
    const auto soft = differential::Run<rtl::SoftExtended>(op, a, b);
    const auto hardware = differential::Run<rtl::HardwareExtended>(op, a, b);
    if (soft == hardware) continue;
    ++mismatches;
    if (shown.size() < 20) shown.push_back({op, a, b, soft, hardware});
  }
}

std::string Hex(const ExtendedBits& x) {
  return differential::Describe({"", x});
}

void Report(long mismatches, const std::vector<Mismatch>& shown) {
  EXPECT_EQ(mismatches, 0);
  for (const Mismatch& m : shown)
    ADD_FAILURE() << Hex(m.a) << " " << differential::OpName(m.op) << " " << Hex(m.b)
                  << ": software " << differential::Describe(m.soft) << ", hardware "
                  << differential::Describe(m.hardware);
}

TEST(ExtendedDifferential, EveryOperationGivesTheHardwaresBits) {
  struct Kind {
    const char* name;
    std::pair<ExtendedBits, ExtendedBits> (*pair)(Operands&);
  } kinds[] = {
      {"random bit patterns",
       [](Operands& o) {
         return std::pair{o.Random(), o.Random()};
       }},
      {"exponents close together",
       [](Operands& o) {
         const ExtendedBits a = o.Random();
         return std::pair{a, o.Near(a)};
       }},
      {"edges and specials",
       [](Operands& o) {
         return std::pair{o.Edge(), o.Edge()};
       }},
      {"an edge near another",
       [](Operands& o) {
         const ExtendedBits a = o.Edge();
         return std::pair{a, o.Near(a)};
       }},
  };
  constexpr int kPairsPerKind = 1 << 18;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    Operands operands(20261215);
    long mismatches = 0;
    std::vector<Mismatch> shown;
    for (int i = 0; i < kPairsPerKind; ++i) {
      const auto [a, b] = kind.pair(operands);
      Compare(a, b, mismatches, shown);
    }
    Report(mismatches, shown);
  }
}

// Every Double, 32-bit and 64-bit integer pattern converts to the same extended value.
TEST(ExtendedDifferential, ConversionsFromDoublesAndIntegers) {
  Operands operands(42);
  long mismatches = 0;
  std::vector<Mismatch> shown;
  for (int i = 0; i < 1 << 20; ++i) {
    const ExtendedBits pattern{0, operands.Bits()};
    for (Op op : {Op::FromDouble, Op::FromInt32, Op::FromInt64}) {
      const auto soft = differential::Run<rtl::SoftExtended>(op, pattern, pattern);
      const auto hardware = differential::Run<rtl::HardwareExtended>(op, pattern, pattern);
      if (soft == hardware) continue;
      ++mismatches;
      if (shown.size() < 20) shown.push_back({op, pattern, pattern, soft, hardware});
    }
  }
  Report(mismatches, shown);
}

} // namespace
