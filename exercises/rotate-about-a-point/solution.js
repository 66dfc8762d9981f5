// Rotate about a point: the teacher's solution.
// Draw the image A'B'C' of the triangle ABC under the rotation by 90° counter-clockwise about
// P(2, 2), in dark blue (0, 0, 160).
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);
Draw2D.Image1.Canvas.Pen.Width = 2;
const A = TPoint3(1, 1, 1), B = TPoint3(4, 1, 1), C = TPoint3(1, 3, 1);
Draw2D.Triangle(A, B, C, 0, 0, 0);

const ToOrigin = Draw2D.TranslationMatrix(TPoint3(-2, -2, 1));
const Turn = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90));
const Back = Draw2D.TranslationMatrix(TPoint3(2, 2, 1));
const M = Draw2D.MatrixTimesMatrix(Draw2D.MatrixTimesMatrix(ToOrigin, Turn), Back);
Draw2D.Triangle(...Draw2D.TransformTriangle(A, B, C, M), 0, 0, 160);
