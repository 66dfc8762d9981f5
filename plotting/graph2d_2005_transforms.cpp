// Points times matrices and the five isometry builders.
#include "plotting/graph2d_2005.h"

namespace plotting {

using rtl::Extended;
using rtl::ToDouble;

void TDraw2D::PointTimesMatrix(const TPoint3& P, const TMatrix3& M, TPoint3& Out) {
  // Copies first: Out may be P itself.
  const TPoint3 p = P;
  const TMatrix3 m = M;
  Out.x = 0.0;
  Out.y = 0.0;
  Out.w = 0.0;
  const double in[3] = {p.x, p.y, p.w};
  double* out[3] = {&Out.x, &Out.y, &Out.w};
  // The running sum is stored to Double after every term; each product and addition is
  // extended.
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r)
      *out[c] = ToDouble(Extended(in[r]) * Extended(m.M[r][c]) + Extended(*out[c]));
}

void TDraw2D::TransformTriangle(const TPoint3& P1, const TPoint3& P2, const TPoint3& P3,
                                const TMatrix3& M, TPoint3& Out1, TPoint3& Out2, TPoint3& Out3) {
  // Copies of every input before any output is written: an output may be any of the inputs.
  const TPoint3 p1 = P1, p2 = P2, p3 = P3;
  const TMatrix3 m = M;
  PointTimesMatrix(p1, m, Out1);
  PointTimesMatrix(p2, m, Out2);
  PointTimesMatrix(p3, m, Out3);
}

void TDraw2D::MatrixTimesMatrix(const TMatrix3& A, const TMatrix3& B, TMatrix3& Out) {
  // Copies first: Out may be A or B.
  const TMatrix3 a = A, b = B;
  for (int r = 0; r < 3; ++r) {
    TPoint3 row{a.M[r][0], a.M[r][1], a.M[r][2]};
    PointTimesMatrix(row, b, row);
    Out.M[r][0] = row.x;
    Out.M[r][1] = row.y;
    Out.M[r][2] = row.w;
  }
}

double TDraw2D::DegreesToRadians(double Degrees) {
  // pi rounded to the 64-bit significand, as the floating-point unit holds it.
  static const Extended kPi = Extended::FromBits({0x4000, 0xC90FDAA22168C235});
  return ToDouble(Extended(Degrees) * kPi / Extended(180));
}

namespace {
// Writes all nine entries in storage order, row 0 first.
void SetRows(TMatrix3& M, const double (&rows)[3][3]) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      M.M[r][c] = rows[r][c];
}
} // namespace

// A point is a row vector times the matrix, so the shift sits in the bottom row.
void TDraw2D::TranslationMatrix(const TPoint3& V, TMatrix3& M) {
  SetRows(M, {
                 {1.0, 0.0, 0.0},
                 {0.0, 1.0, 0.0},
                 {V.x, V.y, 1.0},
             });
}

void TDraw2D::RotationMatrix(double Angle, TMatrix3& M) {
  // Each entry evaluates its own cosine or sine, in storage order (a braced list is evaluated
  // left to right).
  const Extended a(Angle);
  SetRows(M, {
                 {ToDouble(rtl::Cos(a)), ToDouble(rtl::Sin(a)), 0.0},
                 {ToDouble(-rtl::Sin(a)), ToDouble(rtl::Cos(a)), 0.0},
                 {0.0, 0.0, 1.0},
             });
}

void TDraw2D::PointReflectionMatrix(TMatrix3& M) {
  SetRows(M, {
                 {-1.0, 0.0, 0.0},
                 {0.0, -1.0, 0.0},
                 {0.0, 0.0, 1.0},
             });
}

void TDraw2D::ReflectionXMatrix(TMatrix3& M) {
  SetRows(M, {
                 {1.0, 0.0, 0.0},
                 {0.0, -1.0, 0.0},
                 {0.0, 0.0, 1.0},
             });
}

void TDraw2D::ReflectionYMatrix(TMatrix3& M) {
  SetRows(M, {
                 {-1.0, 0.0, 0.0},
                 {0.0, 1.0, 0.0},
                 {0.0, 0.0, 1.0},
             });
}

} // namespace plotting
