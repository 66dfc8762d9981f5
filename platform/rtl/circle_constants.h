// Binary digits of 2/pi and pi/2 for the argument reduction of cosine and sine.
#pragma once

#include <cstdint>

namespace rtl::circle {

// Enough words for every finite extended argument at every precision the reduction uses.
inline constexpr int kTwoOverPiWords = 320;
inline constexpr int kHalfPiWords = 50;

extern const std::uint64_t kTwoOverPi[kTwoOverPiWords];
extern const std::uint64_t kHalfPiFraction[kHalfPiWords];

} // namespace rtl::circle
