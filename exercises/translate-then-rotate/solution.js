// Translate, then rotate: the teacher's solution.
// Draw the image A'B'C' of the triangle ABC under the translation by (−5, 2) followed by the
// rotation by 60° counter-clockwise about the origin, in dark red (128, 0, 0).
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);
Draw2D.Image1.Canvas.Pen.Width = 2;
const A = TPoint3(1, 1, 1), B = TPoint3(4, 1, 1), C = TPoint3(1, 3, 1);
Draw2D.Triangle(A, B, C, 0, 0, 0);

const Shift = Draw2D.TranslationMatrix(TPoint3(-5, 2, 1));
const Turn = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(60));
const M = Draw2D.MatrixTimesMatrix(Shift, Turn);
Draw2D.Triangle(...Draw2D.TransformTriangle(A, B, C, M), 128, 0, 0);
