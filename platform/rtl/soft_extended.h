// The 80-bit extended format computed with integers, bit for bit as the x87 unit computes it:
// a 64-bit significand with an explicit integer bit, a 15-bit exponent, rounding to nearest with
// ties to even, subnormals, infinities and NaNs. The same results on every processor.
//
// Errors are raised as the hardware class raises them: an invalid operation, a division by zero
// and an overflow; underflow, denormal operands and inexact results pass silently.
#pragma once

#include <cstdint>

#include "platform/rtl/extended_bits.h"

namespace rtl {

class SoftExtended {
public:
  constexpr SoftExtended() = default;
  // Loading a signalling NaN is an invalid operation; a quiet NaN passes.
  SoftExtended(double v);
  SoftExtended(std::int32_t v) : SoftExtended(static_cast<std::int64_t>(v)) {}
  SoftExtended(std::int64_t v);

  // The value with these fields. Encodings the hardware refuses as operands (a nonzero exponent
  // without the integer bit) are invalid; a denormal with the integer bit set is the normal
  // value it stands for.
  static SoftExtended FromBits(ExtendedBits bits);
  constexpr ExtendedBits Bits() const { return {se_, sig_}; }

  // sign x v x 2^exponent rounded to nearest with ties to even; v is not zero. Bit 0 of v may
  // stand for any nonzero rest below it (v's leading bit must be at least 66 bits above it).
  static SoftExtended Rounded(bool negative, std::int64_t exponent, unsigned __int128 v);

  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return Add(a, b, false); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return Add(a, b, true); }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
  friend SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
  friend constexpr SoftExtended operator-(SoftExtended a) {
    a.se_ ^= ExtendedBits::kSign;
    return a;
  }

  // Equality with a quiet NaN is false and raises nothing.
  friend bool operator==(SoftExtended a, SoftExtended b) { return Compare(a, b, false) == 0; }
  // Ordered comparisons with a NaN are invalid operations.
  friend bool operator<(SoftExtended a, SoftExtended b) { return Compare(a, b, true) < 0; }
  friend bool operator<=(SoftExtended a, SoftExtended b) { return Compare(a, b, true) <= 0; }
  friend bool operator>(SoftExtended a, SoftExtended b) { return Compare(a, b, true) > 0; }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return Compare(a, b, true) >= 0; }

  bool IsNaN() const {
    return Bits().BiasedExponent() == ExtendedBits::kMaxExponent && (sig_ << 1) != 0;
  }
  bool IsInfinite() const {
    return Bits().BiasedExponent() == ExtendedBits::kMaxExponent && (sig_ << 1) == 0;
  }

private:
  constexpr SoftExtended(std::uint16_t se, std::uint64_t sig) : se_(se), sig_(sig) {}

  static SoftExtended Add(SoftExtended a, SoftExtended b, bool subtract);
  static SoftExtended Multiply(SoftExtended a, SoftExtended b);
  static SoftExtended Divide(SoftExtended a, SoftExtended b);
  // -1, 0 or 1; 2 when unordered (a NaN), which is invalid if `ordered`.
  static int Compare(SoftExtended a, SoftExtended b, bool ordered);

  friend class SoftExtendedOps;

  std::uint16_t se_ = 0;
  std::uint64_t sig_ = 0;
};

// Rounds to Double as storing does; a finite value too large for a Double is an overflow.
double ToDouble(SoftExtended e);

// Nearest 32-bit integer, ties to even; NaN or a result outside the 32-bit range is invalid.
std::int32_t Round(SoftExtended x);

} // namespace rtl
