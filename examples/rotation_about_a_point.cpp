// A rotation about a point P other than the origin: shift P to the origin, rotate, shift back.
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

  const TPoint3 P{2, 3, 1};
  const TPoint3 A{5, 4, 1}, B{8, 3, 1}, C{6, 7, 1};
  TMatrix3 ToOrigin, Turn, Back, Step, About;
  Draw2D.TranslationMatrix({-P.x, -P.y, 1}, ToOrigin);
  Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90), Turn);
  Draw2D.TranslationMatrix(P, Back);
  Draw2D.MatrixTimesMatrix(ToOrigin, Turn, Step);
  Draw2D.MatrixTimesMatrix(Step, Back, About);

  // Labels first: a label's box is opaque, and the lines are drawn over it.
  Draw2D.Label(P.x - 0.2, P.y - 0.2, "P", 0, 0, 0);
  Draw2D.Label(-9.5, -8.5, "turns of 90\u00B0 about P = (2, 3)", 0, 0, 0);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  Draw2D.Triangle(A, B, C, 0, 0, 0);
  // Quarter, half and three-quarter turns about P.
  const Byte Colours[3][3] = {{0, 0, 160}, {0, 160, 0}, {160, 0, 160}};
  TPoint3 A1 = A, B1 = B, C1 = C;
  for (const auto& Colour : Colours) {
    Draw2D.TransformTriangle(A1, B1, C1, About, A1, B1, C1);
    Draw2D.Triangle(A1, B1, C1, Colour[0], Colour[1], Colour[2]);
  }
  // P itself, and the segment from it to A and to A's first image.
  TPoint3 A90;
  Draw2D.PointTimesMatrix(A, About, A90);
  Draw2D.Image1->Canvas()->Pen->Width = 1;
  Draw2D.Segment(P, A, 128, 128, 128);
  Draw2D.Segment(P, A90, 128, 128, 128);
}
