// A transformation followed by its inverse brings the triangle back: the inverse of "turn, then
// shift" is "shift back, then turn back", the inverse factors in the opposite order.
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

const Turn = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90));
const Shift = Draw2D.TranslationMatrix(TPoint3(-1, -2, 1));
const Forward = Draw2D.MatrixTimesMatrix(Turn, Shift);
const ShiftBack = Draw2D.TranslationMatrix(TPoint3(1, 2, 1));
const TurnBack = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(-90));
const Backward = Draw2D.MatrixTimesMatrix(ShiftBack, TurnBack);
const ThereAndBack = Draw2D.MatrixTimesMatrix(Forward, Backward);

const A = TPoint3(3, 2, 1), B = TPoint3(8, 3, 1), C = TPoint3(5, 6, 1);
const [A1, B1, C1] = Draw2D.TransformTriangle(A, B, C, Forward);
const [A2, B2, C2] = Draw2D.TransformTriangle(A, B, C, ThereAndBack);
// Labels first: a label's box is opaque, and the lines are drawn over it.
Draw2D.Label(C1.x - 1, C1.y - 0.6, "there", 0, 0, 160);
Draw2D.Label(A.x + 0.2, A.y - 0.3, "and back", 0, 0, 0);
Draw2D.Image1.Canvas.Pen.Width = 2;
Draw2D.Triangle(A1, B1, C1, 0, 0, 160);
Draw2D.Triangle(A, B, C, 0, 0, 0);
// There and back in one matrix, drawn over the original in a narrow pen: no pixel of it
// shows beside the original.
Draw2D.Image1.Canvas.Pen.Width = 1;
Draw2D.Triangle(A2, B2, C2, 255, 200, 0);
