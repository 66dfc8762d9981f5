// The demonstration's five isometries, in the order "Draw" draws their images: how each one's
// matrix is built, the colour of its image, and the words the plot's description uses for both.
#pragma once

#include <cstdint>

#include "platform/rtl/extended_bits.h"
#include "plotting/graph2d_2005.h"

namespace application {

// The rotation's angle as the system has it: pi/3 rounded to a 40-bit significand, 7.2e-13 more
// than pi/3, not the Double nearest to pi/3. Every number of the rotated triangle comes from it
// (its vertices in the plot's description, the pixels the platform drew), so it stays exactly.
inline constexpr double kRotationAngle = rtl::BitCast<double>(std::uint64_t(0x3FF0C152382D8000));

struct TIsometry {
  const char* Transformation;
  // Fills all nine entries of the matrix with one of the plot window's matrix builders.
  void (*BuildMatrix)(plotting::TDraw2D& Plot, plotting::TMatrix3& Matrix);
  struct {
    plotting::Byte R, G, B;
  } Colour;
  const char* ColourName;
};

inline constexpr TIsometry kIsometries[] = {
    // The shift's w is never read.
    {.Transformation = "translation by (-5.5, -2.5)",
     .BuildMatrix =
         [](auto& Plot, auto& Matrix) {
           Plot.TranslationMatrix({-5.5, -2.5, 0}, Matrix);
         },
     .Colour = {160, 0, 0},
     .ColourName = "Dark red"},
    {.Transformation = "reflection in the x axis",
     .BuildMatrix = [](auto& Plot, auto& Matrix) { Plot.ReflectionXMatrix(Matrix); },
     .Colour = {0, 160, 0},
     .ColourName = "Dark green"},
    {.Transformation = "reflection in the y axis",
     .BuildMatrix = [](auto& Plot, auto& Matrix) { Plot.ReflectionYMatrix(Matrix); },
     .Colour = {0, 0, 160},
     .ColourName = "Dark blue"},
    {.Transformation = "point reflection through the origin",
     .BuildMatrix = [](auto& Plot, auto& Matrix) { Plot.PointReflectionMatrix(Matrix); },
     .Colour = {0, 160, 160},
     .ColourName = "Dark cyan"},
    {.Transformation = "rotation by 60 degrees counter-clockwise about the origin",
     .BuildMatrix = [](auto& Plot, auto& Matrix) { Plot.RotationMatrix(kRotationAngle, Matrix); },
     .Colour = {160, 0, 160},
     .ColourName = "Dark magenta"},
};

} // namespace application
