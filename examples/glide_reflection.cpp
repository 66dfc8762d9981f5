// A glide reflection: the reflection in the x axis followed by a shift along it, written as one
// matrix, the product of the two. A point times the product is moved first by the left factor.
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

  const TPoint3 A{-8, 2, 1}, B{-5, 1, 1}, C{-6, 5, 1};
  TMatrix3 Reflect, Shift, Glide;
  Draw2D.ReflectionXMatrix(Reflect);
  Draw2D.TranslationMatrix({9, 0, 1}, Shift);
  Draw2D.MatrixTimesMatrix(Reflect, Shift, Glide);

  TPoint3 A1, B1, C1, A2, B2, C2;
  Draw2D.TransformTriangle(A, B, C, Reflect, A1, B1, C1);
  Draw2D.TransformTriangle(A, B, C, Glide, A2, B2, C2);

  // Labels first: a label's box is opaque, and the lines are drawn over it.
  Draw2D.Label(A.x - 0.8, A.y + 0.3, "A", 0, 0, 0);
  Draw2D.Label(A2.x + 0.3, A2.y + 0.3, "A'", 0, 0, 160);
  Draw2D.Label(-9.5, -8.5, "reflect in x, then shift by (9, 0)", 0, 0, 160);
  // The reflection alone, in grey: the glide moves it on along the axis.
  Draw2D.Triangle(A1, B1, C1, 176, 176, 176);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  Draw2D.Triangle(A, B, C, 0, 0, 0);
  Draw2D.Triangle(A2, B2, C2, 0, 0, 160);
}
