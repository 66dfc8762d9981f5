// Undo a rotation: the teacher's solution.
// The triangle ABC was turned by 30° counter-clockwise about the origin to get here. Draw
// where it came from: its image under the inverse rotation, in teal (0, 128, 128).
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);
Draw2D.Image1.Canvas.Pen.Width = 2;
const A = TPoint3(1, 1, 1), B = TPoint3(4, 1, 1), C = TPoint3(1, 3, 1);
Draw2D.Triangle(A, B, C, 0, 0, 0);

const M = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(-30));
Draw2D.Triangle(...Draw2D.TransformTriangle(A, B, C, M), 0, 128, 128);
