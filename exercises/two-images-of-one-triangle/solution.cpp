// Two images of one triangle: the teacher's solution.
// Draw two images of the triangle ABC, each from ABC itself: under the reflection in the y
// axis in dark blue (0, 0, 160), and under the translation by (0, −6) in green (0, 128, 0).
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  const TPoint3 A{1, 1, 1}, B{4, 1, 1}, C{1, 3, 1};
  Draw2D.Triangle(A, B, C, 0, 0, 0);

  TMatrix3 Mirror, Shift;
  Draw2D.ReflectionYMatrix(Mirror);
  Draw2D.TranslationMatrix({0, -6, 1}, Shift);
  TPoint3 A1, B1, C1;
  Draw2D.TransformTriangle(A, B, C, Mirror, A1, B1, C1);
  Draw2D.Triangle(A1, B1, C1, 0, 0, 160);
  Draw2D.TransformTriangle(A, B, C, Shift, A1, B1, C1);
  Draw2D.Triangle(A1, B1, C1, 0, 128, 0);
}
