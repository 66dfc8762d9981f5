// Maps of the plane as the check names them: the affine map that takes the given triangle to a
// student's figure, and its name (identity, translation, rotation, reflection, glide reflection,
// or none of these).
#pragma once

#include <string>

#include "plotting/points.h"

namespace course {

// (x, y, 1) x M, for row vectors as the program writes matrices: rows 0 and 1 are the linear
// part, row 2 the translation, and the third column is (0, 0, 1).
struct TPlaneMap {
  double M[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// The map that takes the three points `from` to `to`, vertex for vertex (x and y only, as the
// plot draws them); false when the points of `from` lie on one line.
bool FitMap(const plotting::TPoint3 (&from)[3], const plotting::TPoint3 (&to)[3], TPlaneMap& map);

// The map of a 3 x 3 matrix as the plot draws its images: x and y of (x, y, 1) x M, whatever w
// becomes.
TPlaneMap DrawnMap(const plotting::TMatrix3& m);

// First `a`, then `b`.
TPlaneMap Then(const TPlaneMap& a, const TPlaneMap& b);
// The way back; the map itself where there is none.
TPlaneMap Inverse(const TPlaneMap& map);

// Equal to within what rounding in the extended format leaves in a map of the exercises'
// window (1e-9).
bool SameMap(const TPlaneMap& a, const TPlaneMap& b);

enum class TMapKind { Identity, Translation, Rotation, Reflection, GlideReflection, Affine };

struct TMapName {
  TMapKind Kind = TMapKind::Identity;
  double Vector[2] = {0, 0};    // a translation's
  double Centre[2] = {0, 0};    // a rotation's
  double Degrees = 0;           // a rotation's, counter-clockwise, in (-180, 180]
  double LinePoint[2] = {0, 0}; // the mirror's point nearest the origin
  double LineDegrees = 0;       // the mirror's direction, in [0, 180)
  double Shift = 0;             // a glide reflection's, along the line's direction
  TPlaneMap Map;
};

TMapName NameMap(const TPlaneMap& map);

// "the rotation by 90° about (2, 2)", numbers rounded for reading.
std::string MapWords(const TMapName& name);
// A number as a student writes it: at most two decimals, "−" for minus, no "-0".
std::string ReadableNumber(double v);

} // namespace course
