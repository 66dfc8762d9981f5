/*
 * Works out which map of the plane a figure shows and puts it into words. FitMap finds the map
 * from three pairs of points, DrawnMap takes it from a matrix, and Then and Inverse combine maps;
 * NameMap classifies a map and fills the fields its kind needs, which MapWords turns into text.
 * The third column stays (0, 0, 1) throughout, so the sums need only two columns. The words are
 * rounded and too coarse to compare maps by; SameMap is for that.
 */
#include "course/plane_map.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace course {

namespace {

constexpr double kTolerance = 1e-9;

// The tolerance is absolute up to size 1 and relative above it: 1000 and 1000.0000005 count as
// equal, as the allowance there is 1e-6.
bool Near(double a, double b) {
  return std::fabs(a - b) <= kTolerance * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

double Degrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

// An angle in degrees in (-180, 180].
double Principal(double degrees) {
  // fmod keeps the sign, so d starts inside (-360, 360) and one turn is enough: -270 becomes 90,
  // and -180 becomes 180.
  double d = std::fmod(degrees, 360.0);
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

std::string Point(const double (&p)[2]) {
  return "(" + ReadableNumber(p[0]) + ", " + ReadableNumber(p[1]) + ")";
}

// The mirror's words: its equation where it is an axis or a diagonal, else a point and its
// direction.
std::string Line(const TMapName& name) {
  const double d = name.LineDegrees;
  const double* p = name.LinePoint;
  const bool throughOrigin = Near(p[0], 0) && Near(p[1], 0);
  if (Near(d, 0)) return Near(p[1], 0) ? "the x axis" : "the line y = " + ReadableNumber(p[1]);
  if (Near(d, 90)) return Near(p[0], 0) ? "the y axis" : "the line x = " + ReadableNumber(p[0]);
  if (throughOrigin && Near(d, 45)) return "the line y = x";
  if (throughOrigin && Near(d, 135)) return "the line y = −x";
  return "the line through " + Point(name.LinePoint) + " at " + ReadableNumber(d) + "°";
}

} // namespace

std::string ReadableNumber(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  // "100.00" becomes "100." and then "100": the point stops the erasing before the zeros of the
  // whole part. -0.001 is "-0" after the trimming, so that test must come after it and before the
  // minus sign is replaced.
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  if (s[0] == '-') s = "−" + s.substr(1);
  return s;
}

bool FitMap(const plotting::TPoint3 (&from)[3], const plotting::TPoint3 (&to)[3], TPlaneMap& map) {
  // Solves [x y 1] x N = [x' y'] for the three points: N = G^-1 S, by Cramer's rule.
  const long double g[3][3] = {
      {from[0].x, from[0].y, 1}, {from[1].x, from[1].y, 1}, {from[2].x, from[2].y, 1}};
  // Twice the signed area of the triangle: (1, 1), (4, 1), (1, 3) gives 6. Near zero the points
  // lie on one line, and map is left untouched.
  const long double det = g[0][0] * (g[1][1] - g[2][1]) - g[0][1] * (g[1][0] - g[2][0]) +
                          (g[1][0] * g[2][1] - g[2][0] * g[1][1]);
  if (std::fabs(det) < 1e-12L) return false;
  long double inverse[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      // The cofactor of (c, r), over the determinant.
      const int r0 = (c + 1) % 3, r1 = (c + 2) % 3, c0 = (r + 1) % 3, c1 = (r + 2) % 3;
      // Taking the indices cyclically gives each cofactor its sign without a separate factor of
      // -1.
      inverse[r][c] = (g[r0][c0] * g[r1][c1] - g[r0][c1] * g[r1][c0]) / det;
    }
  const long double s[3][2] = {{to[0].x, to[0].y}, {to[1].x, to[1].y}, {to[2].x, to[2].y}};
  map = TPlaneMap{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) {
      long double sum = 0;
      for (int k = 0; k < 3; ++k)
        sum += inverse[r][k] * s[k][c];
      map.M[r][c] = double(sum);
    }
  return true;
}

TPlaneMap DrawnMap(const plotting::TMatrix3& m) {
  TPlaneMap map;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      map.M[r][c] = m.M[r][c];
  return map;
}

TPlaneMap Then(const TPlaneMap& a, const TPlaneMap& b) {
  TPlaneMap out;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) {
      // The translation of b counts once, in row 2: a shift by (2, 0) and then 90° about the
      // origin has the translation (0, 2).
      long double sum = r == 2 ? b.M[2][c] : 0;
      for (int k = 0; k < 2; ++k)
        sum += (long double)a.M[r][k] * b.M[k][c];
      out.M[r][c] = double(sum);
    }
  return out;
}

TPlaneMap Inverse(const TPlaneMap& map) {
  const double(&m)[3][3] = map.M;
  const long double det = (long double)m[0][0] * m[1][1] - (long double)m[0][1] * m[1][0];
  if (std::fabs(det) < 1e-12L) return map;
  TPlaneMap out;
  out.M[0][0] = double(m[1][1] / det);
  out.M[0][1] = double(-m[0][1] / det);
  out.M[1][0] = double(-m[1][0] / det);
  out.M[1][1] = double(m[0][0] / det);
  // The translation is minus the old one times the inverse linear part, so rows 0 and 1 of out
  // must be filled first.
  for (int c = 0; c < 2; ++c)
    out.M[2][c] =
        double(-(m[2][0] * (long double)out.M[0][c] + m[2][1] * (long double)out.M[1][c]));
  return out;
}

bool SameMap(const TPlaneMap& a, const TPlaneMap& b) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c)
      if (!Near(a.M[r][c], b.M[r][c])) return false;
  return true;
}

TMapName NameMap(const TPlaneMap& map) {
  TMapName name;
  name.Map = map;
  const double a = map.M[0][0], b = map.M[0][1], c = map.M[1][0], d = map.M[1][1];
  const double tx = map.M[2][0], ty = map.M[2][1];
  // Rows of unit length at right angles keep distances; what is left is a rotation or a mirror,
  // told apart by the determinant's sign.
  const bool orthonormal =
      Near(a * a + b * b, 1) && Near(c * c + d * d, 1) && Near(a * c + b * d, 0);
  if (!orthonormal) {
    name.Kind = TMapKind::Affine;
    return name;
  }
  if (a * d - b * c > 0) { // a rotation matrix [[cos, sin], [-sin, cos]]
    const double degrees = Principal(Degrees(std::atan2(b, a)));
    if (Near(degrees, 0)) {
      name.Kind = Near(tx, 0) && Near(ty, 0) ? TMapKind::Identity : TMapKind::Translation;
      name.Vector[0] = tx;
      name.Vector[1] = ty;
      return name;
    }
    name.Kind = TMapKind::Rotation;
    name.Degrees = degrees;
    // The fixed point: p (I - L) = t.
    const long double m00 = 1 - a, m01 = -b, m10 = -c, m11 = 1 - d;
    const long double det = m00 * m11 - m01 * m10;
    // For 90° about (2, 2) the translation is (4, 0) and det is 2, so both coordinates are 4 / 2 =
    // 2. det is 2 - 2 cos, which is not zero because an angle near 0 has returned above.
    name.Centre[0] = double((tx * m11 - ty * m10) / det);
    name.Centre[1] = double((ty * m00 - tx * m01) / det);
    return name;
  }
  // A reflection matrix [[cos 2f, sin 2f], [sin 2f, -cos 2f]] for the direction f.
  double direction = Degrees(std::atan2(b, a)) / 2;
  if (direction < 0) direction += 180;
  // 180 and 0 are the same line, so a direction that rounding leaves just under 180 is folded to 0
  // as well, where Line looks for the x axis.
  if (direction >= 180 || Near(direction, 180)) direction = 0;
  name.LineDegrees = direction;
  const double radians = direction * std::numbers::pi / 180;
  const double ux = std::cos(radians), uy = std::sin(radians);
  // The part of the translation along the mirror is the glide; the rest is square to it and twice
  // the way from the origin to the line. Reflection in x = 3 has the translation (6, 0), direction
  // 90 and shift 0, hence the point (3, 0).
  name.Shift = tx * ux + ty * uy;
  const double along[2] = {name.Shift * ux, name.Shift * uy};
  name.LinePoint[0] = (tx - along[0]) / 2;
  name.LinePoint[1] = (ty - along[1]) / 2;
  name.Kind = Near(name.Shift, 0) ? TMapKind::Reflection : TMapKind::GlideReflection;
  // Clears what rounding left, once LinePoint has been worked out with it.
  if (name.Kind == TMapKind::Reflection) name.Shift = 0;
  return name;
}

std::string MapWords(const TMapName& name) {
  switch (name.Kind) {
  case TMapKind::Identity:
    return "the identity (the triangle itself)";
  case TMapKind::Translation:
    return "the translation by " + Point(name.Vector);
  case TMapKind::Rotation:
    return "the rotation by " + ReadableNumber(name.Degrees) + "° about " + Point(name.Centre);
  case TMapKind::Reflection:
    return "the reflection in " + Line(name);
  case TMapKind::GlideReflection:
    return "the glide reflection in " + Line(name) + " with a shift of " +
           ReadableNumber(name.Shift);
  case TMapKind::Affine:
    break;
  }
  const double(&m)[3][3] = name.Map.M;
  std::string rows;
  for (int r = 0; r < 3; ++r)
    rows += (r ? ", (" : "(") + ReadableNumber(m[r][0]) + ", " + ReadableNumber(m[r][1]) + ", " +
            ReadableNumber(m[r][2]) + ")";
  return "not an isometry: (x, y, 1) × M with M's rows " + rows;
}

} // namespace course
