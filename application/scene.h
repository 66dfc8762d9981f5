// The demonstration's fixed transformations, shared by "Draw" and the plot's description.
#pragma once

#include <bit>
#include <cstdint>

namespace application {

inline constexpr double kShiftX = -5.5;
inline constexpr double kShiftY = -2.5;
// pi/3 rounded to a 40-bit significand.
inline constexpr double kRotationAngle = std::bit_cast<double>(std::uint64_t(0x3FF0C152382D8000));

} // namespace application
