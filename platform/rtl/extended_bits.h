// The fields of the 80-bit extended format, as its ten bytes hold them: the sign and a 15-bit
// biased exponent in one 16-bit word, and a 64-bit significand whose top bit is the integer bit.
// A value is significand x 2^(exponent - bias - 63); a denormal's exponent, 0, counts as 1. The
// exponent with every bit set marks infinities (fraction zero) and NaNs (quiet with bit 62 set).
// Beside it, the fields of the Double that values are loaded from and stored to.
#pragma once

#include <cstdint>
#include <type_traits>

namespace rtl {

// The bits of a value as another type of the same size: std::bit_cast, which the browser
// toolchain's C++ library lacks.
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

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

// The fields of a Double (64-bit): the sign, an 11-bit biased exponent and a 52-bit fraction
// below an implicit integer bit; a denormal's exponent, 0, counts as 1. The exponent with every
// bit set marks infinities (fraction zero) and NaNs (quiet with the fraction's top bit set).
struct DoubleBits {
  static constexpr int kFractionBits = 52;
  static constexpr int kMaxExponent = 0x7FF; // also the exponent's mask
  static constexpr int kBias = 1023;
  static constexpr std::uint64_t kSign = std::uint64_t{1} << 63;
  static constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << kFractionBits) - 1;
  static constexpr std::uint64_t kExponentField = std::uint64_t{kMaxExponent} << kFractionBits;
  static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << (kFractionBits - 1);

  std::uint64_t bits = 0;

  static constexpr DoubleBits Of(double v) { return {BitCast<std::uint64_t>(v)}; }
  constexpr bool Negative() const { return (bits & kSign) != 0; }
  constexpr int BiasedExponent() const {
    return static_cast<int>(bits >> kFractionBits) & kMaxExponent;
  }
  constexpr std::uint64_t Fraction() const { return bits & kFractionMask; }
  // Every exponent bit set, a nonzero fraction and the quiet bit clear.
  constexpr bool IsSignallingNaN() const {
    return BiasedExponent() == kMaxExponent && Fraction() != 0 && (bits & kQuietBit) == 0;
  }
};

} // namespace rtl
