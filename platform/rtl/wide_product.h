// The 128-bit product of two 64-bit numbers, which the software extended format and the
// fixed-point sums of cosine and sine are built on.
#pragma once

#include <cstdint>

namespace rtl {

using u128 = unsigned __int128;

// From four 32-bit products. Where the processor has no 64 x 64-bit multiplication with a
// 128-bit result (WebAssembly among them), the compiler calls a library routine for a full
// 128 x 128-bit product instead, which costs several times as much.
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
  return u128{a} * b; // one instruction
#else
  return WideProductInParts(a, b);
#endif
}

} // namespace rtl
