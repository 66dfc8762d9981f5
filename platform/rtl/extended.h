// Extended arithmetic as the system's floating-point unit does it: 64-bit significand,
// rounding to nearest with ties to even, and errors raised for an invalid operation, a division
// by zero and an overflow. Underflow, denormal operands and inexact results pass silently.
// The errors are detected from the operands and the result, so the hardware's exception masks
// stay as every other library expects them.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "platform/rtl/sysutils.h"

namespace rtl {

class Extended {
public:
  constexpr Extended() = default;
  // Loading a signalling NaN is an invalid operation; a quiet NaN passes.
  Extended(double v) : value_(v) {
    if (IsSignalling(v)) throw EInvalidOp();
  }
  constexpr Extended(long double v) : value_(v) {}
  constexpr Extended(std::int32_t v) : value_(v) {}
  constexpr Extended(std::int64_t v) : value_(static_cast<long double>(v)) {}

  constexpr long double Value() const { return value_; }

  friend Extended operator+(Extended a, Extended b) { return Checked(a.value_ + b.value_, a, b); }
  friend Extended operator-(Extended a, Extended b) { return Checked(a.value_ - b.value_, a, b); }
  friend Extended operator*(Extended a, Extended b) { return Checked(a.value_ * b.value_, a, b); }
  friend Extended operator/(Extended a, Extended b) {
    if (b.value_ == 0 && std::isfinite(a.value_)) {
      if (a.value_ == 0) throw EInvalidOp();
      throw EZeroDivide();
    }
    return Checked(a.value_ / b.value_, a, b);
  }
  friend constexpr Extended operator-(Extended a) { return Extended(-a.value_); }

  // Equality with a quiet NaN is false and raises nothing.
  friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }

  // Ordered comparisons with a NaN are invalid operations.
  friend bool operator<(Extended a, Extended b) {
    Ordered(a, b);
    return a.value_ < b.value_;
  }
  friend bool operator<=(Extended a, Extended b) {
    Ordered(a, b);
    return a.value_ <= b.value_;
  }
  friend bool operator>(Extended a, Extended b) {
    Ordered(a, b);
    return a.value_ > b.value_;
  }
  friend bool operator>=(Extended a, Extended b) {
    Ordered(a, b);
    return a.value_ >= b.value_;
  }

private:
  // All exponent bits set, a nonzero fraction, and the quiet bit clear.
  static bool IsSignalling(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    return (bits & 0x7FF0000000000000u) == 0x7FF0000000000000u &&
           (bits & 0x000FFFFFFFFFFFFFu) != 0 && (bits & 0x0008000000000000u) == 0;
  }
  static Extended Checked(long double result, Extended a, Extended b) {
    if (std::isnan(result) && !std::isnan(a.value_) && !std::isnan(b.value_)) throw EInvalidOp();
    if (std::isinf(result) && std::isfinite(a.value_) && std::isfinite(b.value_)) throw EOverflow();
    return Extended(result);
  }
  static void Ordered(Extended a, Extended b) {
    if (std::isnan(a.value_) || std::isnan(b.value_)) throw EInvalidOp();
  }

  long double value_ = 0;
};

// Rounds to Double where the system stores a Double; a finite value too large for a Double is an
// overflow.
inline double ToDouble(Extended e) {
  const double d = static_cast<double>(e.Value());
  if (std::isinf(d) && std::isfinite(e.Value())) throw EOverflow();
  return d;
}

// An extended value given by its ten bytes, least significant first (the in-memory layout).
Extended ExtendedFromBytes(const unsigned char (&bytes)[10]);

// Nearest 32-bit integer, ties to even; NaN or a result outside the 32-bit range is invalid.
std::int32_t Round(Extended x);

// Cosine and sine in extended precision, correct for every finite argument. An infinite
// argument is an invalid operation; a quiet NaN passes through.
Extended Cos(Extended x);
Extended Sin(Extended x);

} // namespace rtl
