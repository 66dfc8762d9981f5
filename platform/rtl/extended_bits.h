// The fields of the 80-bit extended format, as its ten bytes hold them: the sign and a 15-bit
// biased exponent in one 16-bit word, and a 64-bit significand whose top bit is the integer bit.
// A value is significand x 2^(exponent - bias - 63); a denormal's exponent, 0, counts as 1. The
// exponent with every bit set marks infinities (fraction zero) and NaNs (quiet with bit 62 set).
#pragma once

#include <cstdint>

namespace rtl {

struct ExtendedBits {
  static constexpr std::uint16_t kSign = 0x8000;
  static constexpr std::uint16_t kMaxExponent = 0x7FFF; // also the exponent's mask
  static constexpr int kBias = 16383;
  static constexpr int kFractionBits = 63; // the significand's bits below the integer bit
  static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << kFractionBits;
  static constexpr std::uint64_t kQuietBit = kIntegerBit >> 1;

  std::uint16_t signExponent = 0;
  std::uint64_t significand = 0;

  constexpr bool Negative() const { return (signExponent & kSign) != 0; }
  constexpr int BiasedExponent() const { return signExponent & kMaxExponent; }
  // The value is significand x 2^ScaledExponent().
  constexpr int ScaledExponent() const {
    const int e = BiasedExponent();
    return (e == 0 ? 1 : e) - kBias - kFractionBits;
  }

  friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

} // namespace rtl
