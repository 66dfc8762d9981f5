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

namespace {
void Fill(TMatrix3& M, double m00, double m01, double m10, double m11, double m20, double m21) {
  M.M[0][0] = m00;
  M.M[0][1] = m01;
  M.M[0][2] = 0.0;
  M.M[1][0] = m10;
  M.M[1][1] = m11;
  M.M[1][2] = 0.0;
  M.M[2][0] = m20;
  M.M[2][1] = m21;
  M.M[2][2] = 1.0;
}
} // namespace

void TDraw2D::TranslationMatrix(const TPoint3& V, TMatrix3& M) {
  Fill(M, 1.0, 0.0, 0.0, 1.0, V.x, V.y);
}

void TDraw2D::RotationMatrix(double Angle, TMatrix3& M) {
  // Each entry evaluates its own cosine or sine, in storage order.
  const Extended a(Angle);
  M.M[0][0] = ToDouble(rtl::Cos(a));
  M.M[0][1] = ToDouble(rtl::Sin(a));
  M.M[0][2] = 0.0;
  M.M[1][0] = ToDouble(-rtl::Sin(a));
  M.M[1][1] = ToDouble(rtl::Cos(a));
  M.M[1][2] = 0.0;
  M.M[2][0] = 0.0;
  M.M[2][1] = 0.0;
  M.M[2][2] = 1.0;
}

void TDraw2D::PointReflectionMatrix(TMatrix3& M) {
  Fill(M, -1.0, 0.0, 0.0, -1.0, 0.0, 0.0);
}

void TDraw2D::ReflectionXMatrix(TMatrix3& M) {
  Fill(M, 1.0, 0.0, 0.0, -1.0, 0.0, 0.0);
}

void TDraw2D::ReflectionYMatrix(TMatrix3& M) {
  Fill(M, -1.0, 0.0, 0.0, 1.0, 0.0, 0.0);
}

} // namespace plotting
