// Cosine and sine rounded once, to nearest, from the exact value: the argument is reduced by
// the nearest multiple of pi/2 with as many digits of 2/pi as its exponent needs, the series
// of the reduced argument is summed in fixed point with a known error bound, and the result is
// rounded only when the whole interval around the approximation rounds to the same extended
// value; otherwise the work is repeated with twice the precision. Integers only, so every
// machine gives the same bits.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/rtl/circle_constants.h"
#include "platform/rtl/extended.h"
#include "platform/rtl/wide_arithmetic.h"

namespace rtl {

namespace {

// Fraction limbs of each precision tried in turn.
constexpr std::array<int, 6> kFractionLimbs = {2, 4, 8, 16, 32, 48};

// A nonnegative fixed-point number: limbs least significant first, the last limb holding the
// integer part, all the others the fraction. Kept on the stack: a call allocates nothing.
class Fixed {
public:
  // `size` limbs of zero.
  explicit Fixed(std::size_t size) : size_(size) { std::fill_n(limbs_.begin(), size, 0); }
  // Copies only the limbs in use.
  Fixed(const Fixed& other) : size_(other.size_) {
    std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
  }
  Fixed& operator=(const Fixed& other) {
    size_ = other.size_;
    std::copy_n(other.limbs_.begin(), size_, limbs_.begin());
    return *this;
  }
  std::size_t size() const { return size_; }
  std::uint64_t& operator[](std::size_t i) { return limbs_[i]; }
  std::uint64_t operator[](std::size_t i) const { return limbs_[i]; }
  std::uint64_t& back() { return limbs_[size_ - 1]; }

private:
  std::size_t size_;
  std::array<std::uint64_t, kFractionLimbs.back() + 1> limbs_;
};

// The approximation is within kErrorUnits units of its last place of the exact value. The
// budget, term by term, in those units (one unit is 2^-(64 x fraction limbs), of a quarter turn
// for the reduced fraction and of the value for r and the series):
// - the reduced fraction falls short by the words of 2/pi after the last one used and by the
//   product's bits cut below the fraction, each less than one unit of a quarter turn (the words
//   before the first one used only add multiples of 4); r is that times pi/2.
constexpr double kTwoOverPiUnits = 2 * 1.5707963267948966;
// - r = fraction x pi/2: pi/2 cut after as many words as the fraction has limbs (less than one
//   unit, times a fraction of at most 1/2), and the product's cut (less than one unit). Cosine
//   and sine move by no more than their argument, so the argument's error is the result's.
constexpr double kHalfPiUnits = 0.5 + 1;
// - the series at that r: each 1/m! lies within two units; each bracket c(m) - r^2 (...) cuts
//   its product (one unit) and uses r^2 cut (one unit, times a bracket of at most 1/2); each
//   bracket's error reaches the sum multiplied by r^2 <= (pi/4)^2 < 0.62 once more than the
//   one before, so the brackets' errors sum to less than
constexpr double kSeriesUnits = (2 + 1 + 0.5) / (1 - 0.62);
// - sine's final product with r, cut once more (its series' error is multiplied by r < 1);
constexpr double kSineProductUnits = 1;
// - the terms after the last 1/m!, an alternating tail below its first term, which MakeSeries
//   puts below 2^-16 units.
constexpr double kTailUnits = 1.0 / 65536;
// The terms sum to about 14.9. The margin is 256, a power of two over 16 times that, so that a
// term this budget undercounts still leaves the result right; a wider margin costs only a rare
// retry at the next precision, when the value lies within it of a rounding boundary.
constexpr std::uint64_t kErrorUnits = 256;
static_assert(kTwoOverPiUnits + kHalfPiUnits + kSeriesUnits + kSineProductUnits + kTailUnits <
                  kErrorUnits,
              "the error budget must stay within the margin the rounding test allows");

// Below this the argument itself (sine) or 1 (cosine) is the correctly rounded result: the
// next term of the series is below a quarter of the last place.
constexpr int kTinyExponent = -33;

Fixed Multiply(const Fixed& a, const Fixed& b) {
  const std::size_t n = a.size();
  std::array<std::uint64_t, 2 * (kFractionLimbs.back() + 1)> product;
  std::fill_n(product.begin(), 2 * n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < n; ++j) {
      const u128 t = WideProduct(a[i], b[j]) + product[i + j] + carry;
      product[i + j] = static_cast<std::uint64_t>(t);
      carry = static_cast<std::uint64_t>(t >> 64);
    }
    product[i + n] = carry;
  }
  Fixed result(n);
  for (std::size_t i = 0; i < n; ++i)
    result[i] = product[n - 1 + i];
  return result;
}

Fixed Add(Fixed a, const Fixed& b) {
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const u128 t = u128{a[i]} + b[i] + carry;
    a[i] = static_cast<std::uint64_t>(t);
    carry = static_cast<std::uint64_t>(t >> 64);
  }
  return a;
}

// a - b, where a >= b.
Fixed Subtract(Fixed a, const Fixed& b) {
  std::uint64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const u128 t = u128{a[i]} - b[i] - borrow;
    a[i] = static_cast<std::uint64_t>(t);
    borrow = static_cast<std::uint64_t>(t >> 64) & 1;
  }
  return a;
}

Fixed DivideBySmall(Fixed a, std::uint32_t d) {
  std::uint64_t rest = 0;
  for (std::size_t i = a.size(); i-- > 0;) {
    const std::uint64_t high = rest << 32 | a[i] >> 32;
    rest = high % d;
    const std::uint64_t low = rest << 32 | (a[i] & 0xFFFFFFFFu);
    rest = low % d;
    a[i] = (high / d) << 32 | low / d;
  }
  return a;
}

bool GreaterThan(const Fixed& a, const Fixed& b) {
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] > b[i];
  return false;
}

// 1/m! for m = 0, 1, ... until the terms of both series for |r| <= pi/4 fall well below the
// last place; each quotient is cut, so each lies within two units of 1/m!.
struct Series {
  std::vector<Fixed> inverseFactorials;
};

Series MakeSeries(int fractionLimbs) {
  Series s;
  Fixed term(fractionLimbs + 1);
  term.back() = 1;
  s.inverseFactorials.push_back(term);
  double log2Term = 0;
  for (int m = 1; log2Term > -64.0 * fractionLimbs - 16; ++m) {
    term = DivideBySmall(term, static_cast<std::uint32_t>(m));
    s.inverseFactorials.push_back(term);
    log2Term += std::log2(0.7854 / m);
  }
  return s;
}

// Each precision's series is made the first time it is needed: almost every argument is settled
// at the first, and the last ones are large.
template <std::size_t Level> const Series& SeriesAt() {
  static const Series series = MakeSeries(kFractionLimbs[Level]);
  return series;
}

const Series& SeriesFor(std::size_t level) {
  static constexpr auto kAll = []<std::size_t... L>(std::index_sequence<L...>) {
    return std::array{&SeriesAt<L>...};
  }
  (std::make_index_sequence<kFractionLimbs.size()>());
  return kAll[level]();
}

// sum over k of (-1)^k r^(2k+first) / (2k+first)! for the reduced argument, as
// c(first) - r^2 (c(first+2) - r^2 (...)), every bracket positive.
Fixed SumSeries(const Fixed& r, const Series& series, int first) {
  const Fixed square = Multiply(r, r);
  const auto& c = series.inverseFactorials;
  std::size_t m = c.size() - 1;
  if ((m - first) % 2 != 0) --m;
  Fixed sum = c[m];
  while (m >= static_cast<std::size_t>(first) + 2) {
    m -= 2;
    sum = Subtract(c[m], Multiply(square, sum));
  }
  return first == 1 ? Multiply(r, sum) : sum;
}

// |x| = significand x 2^exponent reduced by the nearest multiple k of pi/2: the remainder's
// magnitude as a fraction of pi/2 in [0, 1/2], whether it is negative, and k mod 4.
struct Reduced {
  Fixed fraction;
  bool negative;
  int quadrant;
};

Reduced Reduce(std::uint64_t significand, std::int64_t exponent, int fractionLimbs) {
  // Words of 2/pi before j0 add multiples of 4 to x 2/pi and are left out; enough words after
  // it give fractionLimbs + 1 limbs of fraction, so the words left out at the end change the
  // fraction by less than its last place.
  const std::int64_t j0 = exponent >= 66 ? (exponent - 66) / 64 + 1 : 0;
  const std::int64_t needed = 64 * (fractionLimbs + 1) + exponent;
  const std::int64_t words = std::max<std::int64_t>(1, (needed + 63) / 64 - j0);
  // At most fractionLimbs + 4 words: those before j0 are left out.
  std::array<std::uint64_t, kFractionLimbs.back() + 8> product;
  const std::size_t productSize = static_cast<std::size_t>(words) + 1;
  std::fill_n(product.begin(), productSize, 0);
  std::uint64_t carry = 0;
  for (std::int64_t i = 0; i < words; ++i) {
    const u128 t = WideProduct(circle::kTwoOverPi[j0 + words - 1 - i], significand) + carry;
    product[static_cast<std::size_t>(i)] = static_cast<std::uint64_t>(t);
    carry = static_cast<std::uint64_t>(t >> 64);
  }
  product[productSize - 1] = carry;
  // The product's binary point, counted in bits from its lowest bit.
  const std::int64_t point = 64 * (j0 + words) - exponent;

  // The two integer bits above the point and fractionLimbs limbs below it.
  Fixed f(static_cast<std::size_t>(fractionLimbs) + 1);
  const std::int64_t low = point - 64 * fractionLimbs;
  for (std::size_t i = 0; i < f.size(); ++i) {
    const std::int64_t bit = low + 64 * static_cast<std::int64_t>(i);
    const std::int64_t limb = bit / 64, offset = bit % 64;
    std::uint64_t v = 0;
    if (limb < static_cast<std::int64_t>(productSize))
      v = product[static_cast<std::size_t>(limb)] >> offset;
    if (offset != 0 && limb + 1 < static_cast<std::int64_t>(productSize))
      v |= product[static_cast<std::size_t>(limb + 1)] << (64 - offset);
    f[i] = v;
  }
  Reduced r{f, false, static_cast<int>(f.back() & 3)};
  r.fraction.back() = 0;
  if (r.fraction[fractionLimbs - 1] >> 63) { // at least a half: take 1 - fraction
    Fixed one(r.fraction.size());
    one.back() = 1;
    r.fraction = Subtract(one, r.fraction);
    r.negative = true;
    r.quadrant = (r.quadrant + 1) & 3;
  }
  return r;
}

Fixed HalfPi(int fractionLimbs) {
  Fixed h(static_cast<std::size_t>(fractionLimbs) + 1);
  h.back() = 1;
  for (int i = 0; i < fractionLimbs; ++i)
    h[static_cast<std::size_t>(fractionLimbs - 1 - i)] = circle::kHalfPiFraction[i];
  return h;
}

// The fixed-point value rounded to extended.
SoftExtended RoundFixed(const Fixed& v, bool negative) {
  std::size_t top = v.size();
  while (top > 0 && v[top - 1] == 0)
    --top;
  if (top == 0) return negative ? -SoftExtended(0) : SoftExtended(0);
  // The leading 128 bits, and whether anything lies below them.
  const int zeros = std::countl_zero(v[top - 1]);
  const std::int64_t lowest = 64 * static_cast<std::int64_t>(top) - zeros - 128;
  u128 lead = 0;
  bool rest = false;
  for (std::size_t i = 0; i < top; ++i) {
    const std::int64_t at = 64 * static_cast<std::int64_t>(i) - lowest;
    if (at >= 128) break;
    if (at <= -64) {
      rest |= v[i] != 0;
    } else if (at < 0) {
      lead |= u128{v[i] >> -at};
      rest |= (v[i] << (64 + at)) != 0;
    } else {
      lead |= u128{v[i]} << at;
    }
  }
  const std::int64_t fractionBits = 64 * (static_cast<std::int64_t>(v.size()) - 1);
  return SoftExtended::Rounded(negative, lowest - fractionBits, lead | rest);
}

enum class Function { Cosine, Sine };

SoftExtended CorrectlyRounded(Function function, SoftExtended x) {
  const ExtendedBits bits = x.Bits();
  const bool negative = bits.Negative();
  const std::int64_t exponent = bits.ScaledExponent();
  if (bits.significand == 0 ||
      ExtendedBits::kFractionBits - std::countl_zero(bits.significand) + exponent < kTinyExponent)
    return function == Function::Sine ? x : SoftExtended(1);

  for (std::size_t level = 0;; ++level) {
    const int limbs = kFractionLimbs[level];
    const Reduced reduced = Reduce(bits.significand, exponent, limbs);
    const Fixed r = Multiply(reduced.fraction, HalfPi(limbs));
    // cos x and sin x from the quadrant: cos(r + k pi/2) and sin(r + k pi/2).
    const bool useSine = (function == Function::Sine) == (reduced.quadrant % 2 == 0);
    bool resultNegative =
        function == Function::Sine
            ? (reduced.quadrant >= 2) != (useSine && reduced.negative)
            : (reduced.quadrant == 1 || reduced.quadrant == 2) != (useSine && reduced.negative);
    if (function == Function::Sine && negative) resultNegative = !resultNegative;
    const Fixed value = SumSeries(r, SeriesFor(level), useSine ? 1 : 0);
    Fixed margin(value.size());
    margin[0] = kErrorUnits;
    // Cosine and sine of a nonzero rational are never exactly on a rounding boundary, so a
    // precision is always found; the last one tried is far beyond any extended argument's need.
    if (level + 1 == kFractionLimbs.size()) return RoundFixed(value, resultNegative);
    if (!GreaterThan(value, margin)) continue; // the value may be as small as the error
    const SoftExtended below = RoundFixed(Subtract(value, margin), resultNegative);
    const SoftExtended above = RoundFixed(Add(value, margin), resultNegative);
    if (below.Bits() == above.Bits()) return below;
  }
}

Extended FromSoft(SoftExtended v) {
  return Extended::FromBits(v.Bits());
}

SoftExtended ToSoft(Extended x) {
  return SoftExtended::FromBits(x.Bits());
}

} // namespace

Extended Cos(Extended x) {
  if (x.IsInfinite()) throw EInvalidOp();
  if (x.IsNaN()) return x + x; // quiet, as the unit makes it
  return FromSoft(CorrectlyRounded(Function::Cosine, ToSoft(x)));
}

Extended Sin(Extended x) {
  if (x.IsInfinite()) throw EInvalidOp();
  if (x.IsNaN()) return x + x;
  return FromSoft(CorrectlyRounded(Function::Sine, ToSoft(x)));
}

} // namespace rtl
