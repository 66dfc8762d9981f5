// Translate, then rotate: the teacher's solution.
// Draw the image A'B'C' of the triangle ABC under the translation by (−5, 2) followed by the
// rotation by 60° counter-clockwise about the origin, in dark red (128, 0, 0).
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  const TPoint3 A{1, 1, 1}, B{4, 1, 1}, C{1, 3, 1};
  Draw2D.Triangle(A, B, C, 0, 0, 0);

  TMatrix3 Shift, Turn, M;
  Draw2D.TranslationMatrix({-5, 2, 1}, Shift);
  Draw2D.RotationMatrix(Draw2D.DegreesToRadians(60), Turn);
  Draw2D.MatrixTimesMatrix(Shift, Turn, M);
  TPoint3 A1, B1, C1;
  Draw2D.TransformTriangle(A, B, C, M, A1, B1, C1);
  Draw2D.Triangle(A1, B1, C1, 128, 0, 0);
}
