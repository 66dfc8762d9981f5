// 128-bit products and quotients of 64-bit numbers, which the software extended format and the
// fixed-point sums of cosine and sine are built on. Where the processor has an instruction for
// one, the compiler's 128-bit arithmetic uses it; elsewhere (WebAssembly among them) the
// compiler calls library routines for full 128-bit operands, and the forms "in parts" below,
// with 32-bit pieces, cost a fraction of that.
#pragma once

#include <cstdint>

namespace rtl {

using u128 = unsigned __int128;

// a x b from four 32-bit products.
constexpr u128 WideProductInParts(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
  const std::uint64_t low = a0 * b0, cross1 = a0 * b1, cross2 = a1 * b0, high = a1 * b1;
  // Three parts below 2^32 each: the sum keeps its carries.
  const std::uint64_t middle = (low >> 32) + (cross1 & 0xFFFFFFFFu) + (cross2 & 0xFFFFFFFFu);
  return u128{high + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32)} << 64 |
         (middle << 32 | (low & 0xFFFFFFFFu));
}

inline u128 WideProduct(std::uint64_t a, std::uint64_t b) {
#if defined(__x86_64__) || defined(__aarch64__)
  return u128{a} * b;
#else
  return WideProductInParts(a, b);
#endif
}

// (high x 2^64 + low) / divisor, for high < divisor and a divisor with its top bit set, so that
// the quotient fits 64 bits; the remainder goes to `remainder`. Two 32-bit digits, each
// estimated from a 64-bit division by the divisor's top half, which is at most two too large
// and is corrected before it is used.
constexpr std::uint64_t WideQuotientInParts(std::uint64_t high, std::uint64_t low,
                                            std::uint64_t divisor, std::uint64_t& remainder) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 32;
  const std::uint64_t d1 = divisor >> 32, d0 = divisor & (kHalf - 1);
  // One digit of the quotient of (u x 2^32 + next) by the divisor, with u < divisor; u is left
  // holding the remainder. Products wrap modulo 2^64, where the remainder fits.
  const auto digit = [&](std::uint64_t& u, std::uint64_t next) {
    std::uint64_t q = u / d1, r = u - q * d1;
    while (q >= kHalf || q * d0 > (r << 32 | next)) {
      --q;
      r += d1;
      if (r >= kHalf) break;
    }
    u = (u << 32 | next) - q * divisor;
    return q;
  };
  std::uint64_t u = high;
  const std::uint64_t q1 = digit(u, low >> 32);
  const std::uint64_t q0 = digit(u, low & (kHalf - 1));
  remainder = u;
  return q1 << 32 | q0;
}

inline std::uint64_t WideQuotient(std::uint64_t high, std::uint64_t low, std::uint64_t divisor,
                                  std::uint64_t& remainder) {
#if defined(__x86_64__)
  const u128 dividend = u128{high} << 64 | low;
  remainder = static_cast<std::uint64_t>(dividend % divisor);
  return static_cast<std::uint64_t>(dividend / divisor);
#else
  return WideQuotientInParts(high, low, divisor, remainder);
#endif
}

} // namespace rtl
