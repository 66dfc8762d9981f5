// Extended arithmetic on the x87 unit of x86-64, whose long double is the 80-bit extended format:
// 64-bit significand, rounding to nearest with ties to even, and errors raised for an invalid
// operation, a division by zero and an overflow. Underflow, denormal operands and inexact results
// pass silently. The errors are detected from the operands and the result, so the hardware's
// exception masks stay as every other library expects them.
#pragma once

#include <cfloat>

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
#define QUAVENOR_HAS_HARDWARE_EXTENDED 1

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/rtl/extended_bits.h"
#include "platform/rtl/soft_extended.h"
#include "platform/rtl/sysutils.h"

namespace rtl {

class HardwareExtended {
public:
  constexpr HardwareExtended() = default;
  // Loading a signalling NaN is an invalid operation; a quiet NaN passes.
  HardwareExtended(double v) : value_(v) {
    if (DoubleBits::Of(v).IsSignallingNaN()) throw EInvalidOp();
  }
  constexpr HardwareExtended(long double v) : value_(v) {}
  constexpr HardwareExtended(std::int32_t v) : value_(v) {}
  constexpr HardwareExtended(std::int64_t v) : value_(static_cast<long double>(v)) {}

  // The fields are the long double's first ten bytes. Encodings the unit refuses as operands
  // are invalid, as SoftExtended::FromBits says.
  static HardwareExtended FromBits(ExtendedBits bits) {
    const ExtendedBits valid = SoftExtended::FromBits(bits).Bits();
    long double v = 0;
    std::memcpy(&v, &valid.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&v) + 8, &valid.signExponent, 2);
    return HardwareExtended(v);
  }
  ExtendedBits Bits() const {
    ExtendedBits bits;
    std::memcpy(&bits.significand, &value_, 8);
    std::memcpy(&bits.signExponent, reinterpret_cast<const unsigned char*>(&value_) + 8, 2);
    return bits;
  }

  constexpr long double Value() const { return value_; }

  friend HardwareExtended operator+(HardwareExtended a, HardwareExtended b) {
    return Checked(a.value_ + b.value_, a, b);
  }
  friend HardwareExtended operator-(HardwareExtended a, HardwareExtended b) {
    return Checked(a.value_ - b.value_, a, b);
  }
  friend HardwareExtended operator*(HardwareExtended a, HardwareExtended b) {
    return Checked(a.value_ * b.value_, a, b);
  }
  friend HardwareExtended operator/(HardwareExtended a, HardwareExtended b) {
    if (b.value_ == 0 && std::isfinite(a.value_)) {
      if (a.value_ == 0) throw EInvalidOp();
      throw EZeroDivide();
    }
    return Checked(a.value_ / b.value_, a, b);
  }
  friend constexpr HardwareExtended operator-(HardwareExtended a) {
    return HardwareExtended(-a.value_);
  }

  // Equality with a quiet NaN is false and raises nothing.
  friend bool operator==(HardwareExtended a, HardwareExtended b) { return a.value_ == b.value_; }

  // Ordered comparisons with a NaN are invalid operations.
  friend bool operator<(HardwareExtended a, HardwareExtended b) {
    Ordered(a, b);
    return a.value_ < b.value_;
  }
  friend bool operator<=(HardwareExtended a, HardwareExtended b) {
    Ordered(a, b);
    return a.value_ <= b.value_;
  }
  friend bool operator>(HardwareExtended a, HardwareExtended b) {
    Ordered(a, b);
    return a.value_ > b.value_;
  }
  friend bool operator>=(HardwareExtended a, HardwareExtended b) {
    Ordered(a, b);
    return a.value_ >= b.value_;
  }

  bool IsNaN() const { return std::isnan(value_); }
  bool IsInfinite() const { return std::isinf(value_); }

private:
  static HardwareExtended Checked(long double result, HardwareExtended a, HardwareExtended b) {
    if (std::isnan(result) && !std::isnan(a.value_) && !std::isnan(b.value_)) throw EInvalidOp();
    if (std::isinf(result) && std::isfinite(a.value_) && std::isfinite(b.value_)) throw EOverflow();
    return HardwareExtended(result);
  }
  static void Ordered(HardwareExtended a, HardwareExtended b) {
    if (std::isnan(a.value_) || std::isnan(b.value_)) throw EInvalidOp();
  }

  long double value_ = 0;
};

// Rounds to Double as storing does; a finite value too large for a Double is an overflow.
inline double ToDouble(HardwareExtended e) {
  const double d = static_cast<double>(e.Value());
  if (std::isinf(d) && std::isfinite(e.Value())) throw EOverflow();
  return d;
}

// Nearest 32-bit integer, ties to even; NaN or a result outside the 32-bit range is invalid.
std::int32_t Round(HardwareExtended x);

// The x87 unit's precision and rounding, which every result above relies on: a 64-bit
// significand, rounding to nearest with ties to even. Linux starts processes so; Windows does
// not promise it. The exception masks are left as they are.
constexpr std::uint16_t kPrecisionAndRoundingBits = 0x0F00; // the precision and rounding fields
constexpr std::uint16_t kExtendedToNearest = 0x0300;        // 64 bits, to nearest
std::uint16_t FloatingPointControlWord();
void SetFloatingPointUnit();

// The unit is set before any program that computes with this format initialises anything
// that could use it.
inline const bool kFloatingPointUnitSet = (SetFloatingPointUnit(), true);

} // namespace rtl
#endif
