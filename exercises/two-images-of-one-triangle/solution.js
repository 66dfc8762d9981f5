// Two images of one triangle: the teacher's solution.
// Draw two images of the triangle ABC, each from ABC itself: under the reflection in the y
// axis in dark blue (0, 0, 160), and under the translation by (0, −6) in green (0, 128, 0).
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);
Draw2D.Image1.Canvas.Pen.Width = 2;
const A = TPoint3(1, 1, 1), B = TPoint3(4, 1, 1), C = TPoint3(1, 3, 1);
Draw2D.Triangle(A, B, C, 0, 0, 0);

Draw2D.Triangle(...Draw2D.TransformTriangle(A, B, C, Draw2D.ReflectionYMatrix()), 0, 0, 160);
Draw2D.Triangle(...Draw2D.TransformTriangle(A, B, C, Draw2D.TranslationMatrix(TPoint3(0, -6, 1))), 0, 128, 0);
