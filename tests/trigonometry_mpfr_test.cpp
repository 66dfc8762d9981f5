// Cos and Sin against MPFR's correctly rounded cosine and sine at a 64-bit precision, on a
// million arguments: random extended values of every exponent, ordinary ones, the extended
// values nearest to multiples of pi/2 and their neighbours, and huge ones. And the digits of
// 2/pi and pi/2 that the argument reduction uses.
#include <cstdint>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <mpfr.h>

#include "platform/rtl/circle_constants.h"
#include "platform/rtl/extended.h"

namespace {

using rtl::Extended;
using rtl::ExtendedBits;

constexpr int kBias = ExtendedBits::kBias;

class Mpfr {
public:
  explicit Mpfr(mpfr_prec_t precision) { mpfr_init2(v_, precision); }
  ~Mpfr() { mpfr_clear(v_); }
  Mpfr(const Mpfr&) = delete;
  Mpfr& operator=(const Mpfr&) = delete;
  mpfr_ptr get() { return v_; }

private:
  mpfr_t v_;
};

// The exact value of a finite extended number.
void Set(mpfr_ptr out, const ExtendedBits& x) {
  mpfr_set_ui(out, x.significand, MPFR_RNDN);
  mpfr_mul_2si(out, out, x.ScaledExponent(), MPFR_RNDN);
  if (x.Negative()) mpfr_neg(out, out, MPFR_RNDN);
}

// The extended value nearest an MPFR number of at most 64 bits that lies in the normal range.
ExtendedBits Get(mpfr_srcptr v) {
  mpfr_exp_t exponent;
  Mpfr copy(64);
  mpfr_set(copy.get(), v, MPFR_RNDN);
  mpz_t z;
  mpz_init(z);
  exponent = mpfr_get_z_2exp(z, copy.get());
  const bool negative = mpz_sgn(z) < 0;
  mpz_abs(z, z);
  std::uint64_t significand = 0;
  mpz_export(&significand, nullptr, 1, sizeof significand, 0, 0, z);
  mpz_clear(z);
  const int shift = __builtin_clzll(significand);
  significand <<= shift;
  exponent -= shift;
  return {static_cast<std::uint16_t>((negative ? ExtendedBits::kSign : 0) |
                                     (exponent + kBias + ExtendedBits::kFractionBits)),
          significand};
}

std::string Hex(const ExtendedBits& x) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.signExponent,
                static_cast<unsigned long long>(x.significand));
  return text;
}

struct Arguments {
  std::mt19937_64 random{20261215};
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
  ExtendedBits WithExponent(int biased) {
    const std::uint64_t integerBit = biased == 0 ? 0 : ExtendedBits::kIntegerBit;
    return {static_cast<std::uint16_t>((random() & 1 ? ExtendedBits::kSign : 0) | biased),
            (random() & ~ExtendedBits::kIntegerBit) | integerBit};
  }
  // The extended value nearest k pi/2 for a random k of up to `bits` bits, moved by up to two
  // places: the arguments whose results are smallest, where the reduction must be exact.
  ExtendedBits NearMultipleOfHalfPi(int bits) {
    Mpfr pi(64 + bits + 128), multiple(64);
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    mpfr_mul_ui(pi.get(), pi.get(), (random() >> (64 - bits)) | 1, MPFR_RNDN);
    mpfr_div_2ui(pi.get(), pi.get(), 1, MPFR_RNDN);
    mpfr_set(multiple.get(), pi.get(), MPFR_RNDN);
    for (int step = Between(-2, 2); step != 0; step += step < 0 ? 1 : -1)
      step < 0 ? mpfr_nextbelow(multiple.get()) : mpfr_nextabove(multiple.get());
    return Get(multiple.get());
  }
};

TEST(TrigonometryAgainstMpfr, CorrectlyRoundedForEveryKindOfArgument) {
  struct Kind {
    const char* name;
    int count;
    ExtendedBits (*make)(Arguments&);
  } kinds[] = {
      {"any finite value", 200000,
       [](Arguments& a) { return a.WithExponent(a.Between(0, 0x7FFE)); }},
      {"between 2^-40 and 2^64", 400000,
       [](Arguments& a) { return a.WithExponent(a.Between(kBias - 40, kBias + 63)); }},
      {"near small multiples of pi/2", 200000,
       [](Arguments& a) { return a.NearMultipleOfHalfPi(a.Between(1, 20)); }},
      {"near large multiples of pi/2", 100000,
       [](Arguments& a) { return a.NearMultipleOfHalfPi(a.Between(21, 64)); }},
      {"huge", 100000, [](Arguments& a) { return a.WithExponent(a.Between(0x7F00, 0x7FFE)); }},
  };
  Arguments arguments;
  Mpfr x(64), expected(64);
  for (const Kind& kind : kinds) {
    int mismatches = 0;
    for (int i = 0; i < kind.count; ++i) {
      const ExtendedBits bits = kind.make(arguments);
      const Extended value = Extended::FromBits(bits);
      Set(x.get(), bits);
      for (bool cosine : {true, false}) {
        const ExtendedBits got = (cosine ? rtl::Cos(value) : rtl::Sin(value)).Bits();
        (cosine ? mpfr_cos : mpfr_sin)(expected.get(), x.get(), MPFR_RNDN);
        // Results are normal except the sine of a tiny argument, which is the argument.
        const ExtendedBits want =
            mpfr_cmp(expected.get(), x.get()) == 0 ? bits : Get(expected.get());
        if (got == want) continue;
        if (++mismatches <= 5)
          ADD_FAILURE() << kind.name << ": " << (cosine ? "cos " : "sin ") << Hex(bits) << " gave "
                        << Hex(got) << ", correctly rounded " << Hex(want);
      }
    }
    EXPECT_EQ(mismatches, 0) << kind.name;
  }
}

// The words of 2/pi and pi/2 are the digits of MPFR's pi.
TEST(TrigonometryAgainstMpfr, DigitsOfTwoOverPiAndHalfPi) {
  struct Constant {
    const char* name;
    const std::uint64_t* words;
    int count;
    bool twoOverPi;
  } constants[] = {
      {"2/pi", rtl::circle::kTwoOverPi, rtl::circle::kTwoOverPiWords, true},
      {"pi/2", rtl::circle::kHalfPiFraction, rtl::circle::kHalfPiWords, false},
  };
  for (const Constant& c : constants) {
    Mpfr v(64 * c.count + 64);
    mpfr_const_pi(v.get(), MPFR_RNDN);
    if (c.twoOverPi)
      mpfr_ui_div(v.get(), 2, v.get(), MPFR_RNDN);
    else
      mpfr_div_2ui(v.get(), v.get(), 1, MPFR_RNDN);
    mpfr_frac(v.get(), v.get(), MPFR_RNDN);
    mpz_t word;
    mpz_init(word);
    for (int i = 0; i < c.count; ++i) {
      mpfr_mul_2ui(v.get(), v.get(), 64, MPFR_RNDN);
      mpfr_get_z(word, v.get(), MPFR_RNDZ);
      mpfr_sub_z(v.get(), v.get(), word, MPFR_RNDN);
      std::uint64_t expected = 0;
      mpz_export(&expected, nullptr, 1, sizeof expected, 0, 0, word);
      ASSERT_EQ(c.words[i], expected) << c.name << " word " << i;
    }
    mpz_clear(word);
  }
}

} // namespace
