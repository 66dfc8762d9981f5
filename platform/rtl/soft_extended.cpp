#include "platform/rtl/soft_extended.h"

#include <bit>

#include "platform/rtl/extended_bits.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/wide_arithmetic.h"

namespace rtl {

namespace {

// How far a Double's fraction lies below the extended significand's fraction.
constexpr int kFractionShift = ExtendedBits::kFractionBits - DoubleBits::kFractionBits;

int LeadingZeros(u128 v) {
  const auto hi = static_cast<std::uint64_t>(v >> 64);
  return hi != 0 ? std::countl_zero(hi) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

// Shifts right, folding every bit shifted out into the lowest bit so that rounding still sees
// that something was there.
u128 ShiftRightSticky(u128 v, std::int64_t n) {
  if (n <= 0) return v;
  if (n >= 128) return v != 0;
  return (v >> n) | ((v << (128 - n)) != 0);
}

// Rounds a 128-bit fraction to its top 64 bits, nearest with ties to even. Returns the rounded
// value, which may be 2^64 (as a u128).
u128 RoundTop64(u128 v) {
  const auto hi = static_cast<std::uint64_t>(v >> 64);
  const auto lo = static_cast<std::uint64_t>(v);
  const bool up =
      lo > ExtendedBits::kIntegerBit || (lo == ExtendedBits::kIntegerBit && (hi & 1) != 0);
  return u128{hi} + up;
}

} // namespace

// The arithmetic on unpacked fields; a friend of SoftExtended.
class SoftExtendedOps {
public:
  static bool IsZero(SoftExtended x) { return x.Bits().BiasedExponent() == 0 && x.sig_ == 0; }

  static SoftExtended Zero(bool negative) {
    return SoftExtended(negative ? ExtendedBits::kSign : 0, 0);
  }
  static SoftExtended Infinity(bool negative) {
    return SoftExtended(static_cast<std::uint16_t>((negative ? ExtendedBits::kSign : 0) |
                                                   ExtendedBits::kMaxExponent),
                        ExtendedBits::kIntegerBit);
  }
  static SoftExtended Quiet(SoftExtended x) {
    return SoftExtended(x.se_, x.sig_ | ExtendedBits::kQuietBit);
  }

  // The NaN the x87 unit gives for an operation with a NaN operand: a quiet NaN before a
  // signalling one, then the larger significand, then the positive sign; always made quiet.
  static SoftExtended PropagateNaN(SoftExtended a, SoftExtended b) {
    if (!a.IsNaN()) return Quiet(b);
    if (!b.IsNaN()) return Quiet(a);
    const bool quietA = (a.sig_ & ExtendedBits::kQuietBit) != 0,
               quietB = (b.sig_ & ExtendedBits::kQuietBit) != 0;
    if (quietA != quietB) return Quiet(quietA ? a : b);
    if (a.sig_ != b.sig_) return Quiet(a.sig_ > b.sig_ ? a : b);
    return Quiet(a.Bits().Negative() ? b : a);
  }

  // The value sign x v x 2^e (v nonzero), rounded to nearest with ties to even into the
  // extended format, denormal or infinite where the exponent says so.
  static SoftExtended RoundAndPack(bool negative, std::int64_t e, u128 v) {
    const int shift = LeadingZeros(v);
    v <<= shift;
    e -= shift;
    // With the top bit at 127, the value is (v >> 64) x 2^(e + 64).
    std::int64_t biased = e + 64 + ExtendedBits::kBias + ExtendedBits::kFractionBits;
    if (biased <= 0) {
      v = ShiftRightSticky(v, 1 - biased);
      biased = 0;
    }
    u128 rounded = RoundTop64(v);
    if (rounded >> 64) { // carried into a new leading bit
      rounded >>= 1;
      ++biased;
    } else if (biased == 0 && (rounded & ExtendedBits::kIntegerBit) != 0) {
      biased = 1; // a denormal that rounded up to the smallest normal
    }
    const std::uint16_t sign = negative ? ExtendedBits::kSign : 0;
    if (biased >= ExtendedBits::kMaxExponent) return Infinity(negative);
    return SoftExtended(static_cast<std::uint16_t>(sign | biased),
                        static_cast<std::uint64_t>(rounded));
  }

  static SoftExtended Finite(SoftExtended result) {
    if (result.IsInfinite()) throw EOverflow();
    return result;
  }
};

using Ops = SoftExtendedOps;

SoftExtended::SoftExtended(double v) {
  const DoubleBits bits = DoubleBits::Of(v);
  const bool negative = bits.Negative();
  const int exponent = bits.BiasedExponent();
  const std::uint64_t fraction = bits.Fraction();
  se_ = negative ? ExtendedBits::kSign : 0;
  if (exponent == DoubleBits::kMaxExponent) {
    if (bits.IsSignallingNaN()) throw EInvalidOp();
    se_ |= ExtendedBits::kMaxExponent;
    sig_ = ExtendedBits::kIntegerBit | fraction << kFractionShift;
  } else if (exponent == 0) {
    if (fraction != 0)
      *this =
          Ops::RoundAndPack(negative, 1 - DoubleBits::kBias - DoubleBits::kFractionBits, fraction);
  } else {
    se_ |= static_cast<std::uint16_t>(exponent - DoubleBits::kBias + ExtendedBits::kBias);
    sig_ = ExtendedBits::kIntegerBit | fraction << kFractionShift;
  }
}

SoftExtended::SoftExtended(std::int64_t v) {
  if (v == 0) return;
  const bool negative = v < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(v) : v;
  *this = Ops::RoundAndPack(negative, 0, magnitude);
}

SoftExtended SoftExtended::Rounded(bool negative, std::int64_t exponent, u128 v) {
  return Ops::RoundAndPack(negative, exponent, v);
}

SoftExtended SoftExtended::FromBits(ExtendedBits bits) {
  std::uint16_t se = bits.signExponent;
  const bool integerBit = (bits.significand & ExtendedBits::kIntegerBit) != 0;
  if (bits.BiasedExponent() != 0 && !integerBit) throw EInvalidOp();
  if (bits.BiasedExponent() == 0 && integerBit) se |= 1;
  return SoftExtended(se, bits.significand);
}

SoftExtended SoftExtended::Add(SoftExtended a, SoftExtended b, bool subtract) {
  if (a.IsNaN() || b.IsNaN()) return Ops::PropagateNaN(a, b);
  if (subtract) b = -b;
  const bool signA = a.Bits().Negative(), signB = b.Bits().Negative();
  if (a.IsInfinite()) {
    if (b.IsInfinite() && signA != signB) throw EInvalidOp();
    return a;
  }
  if (b.IsInfinite()) return b;
  if (Ops::IsZero(b)) return Ops::IsZero(a) ? Ops::Zero(signA && signB) : a;
  if (Ops::IsZero(a)) return b;

  int ea = a.Bits().ScaledExponent(), eb = b.Bits().ScaledExponent();
  std::uint64_t sa = a.sig_, sb = b.sig_;
  bool negative = signA;
  if (ea < eb || (ea == eb && sa < sb)) {
    std::swap(ea, eb);
    std::swap(sa, sb);
    negative = signB;
  }
  // Two bits of headroom for a carry; 62 guard bits below the significand.
  const u128 large = u128{sa} << 62;
  const u128 small = ShiftRightSticky(u128{sb} << 62, std::int64_t{ea} - eb);
  const u128 v = signA == signB ? large + small : large - small;
  if (v == 0) return Ops::Zero(false);
  return Ops::Finite(Ops::RoundAndPack(negative, std::int64_t{ea} - 62, v));
}

SoftExtended SoftExtended::Multiply(SoftExtended a, SoftExtended b) {
  if (a.IsNaN() || b.IsNaN()) return Ops::PropagateNaN(a, b);
  const bool negative = a.Bits().Negative() != b.Bits().Negative();
  if (a.IsInfinite() || b.IsInfinite()) {
    if (Ops::IsZero(a) || Ops::IsZero(b)) throw EInvalidOp();
    return Ops::Infinity(negative);
  }
  if (Ops::IsZero(a) || Ops::IsZero(b)) return Ops::Zero(negative);
  return Ops::Finite(Ops::RoundAndPack(
      negative, std::int64_t{a.Bits().ScaledExponent()} + b.Bits().ScaledExponent(),
      WideProduct(a.sig_, b.sig_)));
}

SoftExtended SoftExtended::Divide(SoftExtended a, SoftExtended b) {
  const bool aFinite = !a.IsNaN() && !a.IsInfinite();
  if (Ops::IsZero(b) && aFinite) {
    if (Ops::IsZero(a)) throw EInvalidOp();
    throw EZeroDivide();
  }
  if (a.IsNaN() || b.IsNaN()) return Ops::PropagateNaN(a, b);
  const bool negative = a.Bits().Negative() != b.Bits().Negative();
  if (a.IsInfinite()) {
    if (b.IsInfinite()) throw EInvalidOp();
    return Ops::Infinity(negative);
  }
  if (b.IsInfinite() || Ops::IsZero(a)) return Ops::Zero(negative);

  // Both significands normalised to [2^63, 2^64): sa x 2^64 / sb has 64 or 65 bits, and a
  // second step gives the 64 bits after them; the remainder says whether anything follows.
  std::uint64_t sa = a.sig_, sb = b.sig_;
  std::int64_t e = std::int64_t{a.Bits().ScaledExponent()} - b.Bits().ScaledExponent();
  const int za = std::countl_zero(sa), zb = std::countl_zero(sb);
  sa <<= za;
  sb <<= zb;
  e += zb - za;
  const bool top = sa >= sb; // the quotient's 65th bit
  std::uint64_t r1 = top ? sa - sb : sa;
  const std::uint64_t q1 = WideQuotient(r1, 0, sb, r1);
  std::uint64_t r2 = 0;
  const std::uint64_t q2 = WideQuotient(r1, 0, sb, r2);
  const bool rest = r2 != 0 || (q2 & 3) != 0;
  const u128 v = ((u128{top} << 64 | q1) << 62) | (q2 >> 2) | rest;
  return Ops::Finite(Ops::RoundAndPack(negative, e - 64 - 62, v));
}

int SoftExtended::Compare(SoftExtended a, SoftExtended b, bool ordered) {
  if (a.IsNaN() || b.IsNaN()) {
    if (ordered) throw EInvalidOp();
    return 2;
  }
  // Magnitudes order as their fields do: exponent first, then significand.
  const u128 ma = u128{static_cast<std::uint64_t>(a.Bits().BiasedExponent())} << 64 | a.sig_;
  const u128 mb = u128{static_cast<std::uint64_t>(b.Bits().BiasedExponent())} << 64 | b.sig_;
  if (ma == 0 && mb == 0) return 0;
  const bool signA = a.Bits().Negative(), signB = b.Bits().Negative();
  if (signA != signB) return signA ? -1 : 1;
  const int magnitude = ma < mb ? -1 : ma > mb ? 1 : 0;
  return signA ? -magnitude : magnitude;
}

double ToDouble(SoftExtended x) {
  const ExtendedBits bits = x.Bits();
  const std::uint64_t sign = bits.Negative() ? DoubleBits::kSign : 0;
  std::uint64_t result;
  if (x.IsNaN()) {
    result = sign | DoubleBits::kExponentField | DoubleBits::kQuietBit |
             (bits.significand >> kFractionShift);
  } else if (x.IsInfinite()) {
    result = sign | DoubleBits::kExponentField;
  } else if (bits.significand == 0) {
    result = sign;
  } else {
    std::uint64_t s = bits.significand;
    // The exponent of the leading bit, biased as a Double's.
    const int zeros = std::countl_zero(s);
    s <<= zeros;
    const int biased =
        bits.ScaledExponent() + ExtendedBits::kFractionBits + DoubleBits::kBias - zeros;
    if (biased >= DoubleBits::kMaxExponent) throw EOverflow();
    // 53 bits for a normal Double; fewer, down to none, for a denormal one.
    const std::int64_t drop =
        biased >= 1 ? kFractionShift : kFractionShift + 1 - std::int64_t{biased};
    const u128 rounded = RoundTop64(ShiftRightSticky(u128{s} << 64, drop));
    // Adding the significand with its leading bit carries into the exponent field, so a
    // rounding that reaches the next power of two, or a denormal that becomes normal, is right.
    const std::uint64_t exponentField =
        biased >= 1 ? std::uint64_t(biased - 1) << DoubleBits::kFractionBits : 0;
    result = exponentField + static_cast<std::uint64_t>(rounded);
    if (DoubleBits{result}.BiasedExponent() == DoubleBits::kMaxExponent)
      throw EOverflow(); // rounded up past the largest Double
    result |= sign;
  }
  return rtl::BitCast<double>(result);
}

std::int32_t Round(SoftExtended x) {
  if (x.IsNaN() || x.IsInfinite()) throw EInvalidOp();
  const ExtendedBits bits = x.Bits();
  if (bits.significand == 0) return 0;
  const int scaled = bits.ScaledExponent();
  if (scaled >= 0) throw EInvalidOp(); // at least 2^63
  const u128 rounded = RoundTop64(ShiftRightSticky(u128{bits.significand} << 64, -scaled));
  const bool negative = bits.Negative();
  if (rounded > (negative ? u128{1} << 31 : (u128{1} << 31) - 1)) throw EInvalidOp();
  const auto magnitude = static_cast<std::int64_t>(rounded);
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

} // namespace rtl
