// Points in homogeneous coordinates and 3 x 3 matrices: plain values, copied whole.
#pragma once

#include <type_traits>

namespace plotting {

struct TPoint3 {
  double x;
  double y;
  double w;
};

// Stored row by row; a point is a row vector and is transformed as point x matrix.
struct TMatrix3 {
  double M[3][3];
};

static_assert(std::is_standard_layout_v<TPoint3> && std::is_trivially_copyable_v<TPoint3>);
static_assert(sizeof(TPoint3) == 3 * sizeof(double));
static_assert(std::is_standard_layout_v<TMatrix3> && std::is_trivially_copyable_v<TMatrix3>);
static_assert(sizeof(TMatrix3) == 9 * sizeof(double));

} // namespace plotting
