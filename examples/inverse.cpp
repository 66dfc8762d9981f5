// A transformation followed by its inverse brings the triangle back: the inverse of "turn, then
// shift" is "shift back, then turn back", the inverse factors in the opposite order.
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

  TMatrix3 Turn, Shift, Forward, ShiftBack, TurnBack, Backward, ThereAndBack;
  Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90), Turn);
  Draw2D.TranslationMatrix({-1, -2, 1}, Shift);
  Draw2D.MatrixTimesMatrix(Turn, Shift, Forward);
  Draw2D.TranslationMatrix({1, 2, 1}, ShiftBack);
  Draw2D.RotationMatrix(Draw2D.DegreesToRadians(-90), TurnBack);
  Draw2D.MatrixTimesMatrix(ShiftBack, TurnBack, Backward);
  Draw2D.MatrixTimesMatrix(Forward, Backward, ThereAndBack);

  const TPoint3 A{3, 2, 1}, B{8, 3, 1}, C{5, 6, 1};
  TPoint3 A1, B1, C1, A2, B2, C2;
  Draw2D.TransformTriangle(A, B, C, Forward, A1, B1, C1);
  Draw2D.TransformTriangle(A, B, C, ThereAndBack, A2, B2, C2);
  // Labels first: a label's box is opaque, and the lines are drawn over it.
  Draw2D.Label(C1.x - 1, C1.y - 0.6, "there", 0, 0, 160);
  Draw2D.Label(A.x + 0.2, A.y - 0.3, "and back", 0, 0, 0);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  Draw2D.Triangle(A1, B1, C1, 0, 0, 160);
  Draw2D.Triangle(A, B, C, 0, 0, 0);
  // There and back in one matrix, drawn over the original in a narrow pen: no pixel of it
  // shows beside the original.
  Draw2D.Image1->Canvas()->Pen->Width = 1;
  Draw2D.Triangle(A2, B2, C2, 255, 200, 0);
}
