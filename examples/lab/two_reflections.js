// Two reflections make a rotation: in the x axis, then in the line at 30 degrees, is the
// rotation about the origin by twice the angle between the mirrors, 60 degrees.
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

const Angle = Draw2D.DegreesToRadians(30);
const First = Draw2D.ReflectionXMatrix();
const Down = Draw2D.RotationMatrix(-Angle);
const Up = Draw2D.RotationMatrix(Angle);
const Step = Draw2D.MatrixTimesMatrix(Down, First);
const Second = Draw2D.MatrixTimesMatrix(Step, Up);
const Both = Draw2D.MatrixTimesMatrix(First, Second);
const Rotation = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(60));

const From = Draw2D.PointTimesMatrix(TPoint3(-10, 0, 1), Up);
const To = Draw2D.PointTimesMatrix(TPoint3(10, 0, 1), Up);
Draw2D.Segment(From, To, 0, 128, 128);

const A = TPoint3(6, 1, 1), B = TPoint3(8.5, 1.5, 1), C = TPoint3(6.5, 3.5, 1);
const [A1, B1, C1] = Draw2D.TransformTriangle(A, B, C, First);
const [A2, B2, C2] = Draw2D.TransformTriangle(A, B, C, Both);
const [A3, B3, C3] = Draw2D.TransformTriangle(A, B, C, Rotation);
// Labels first: a label's box is opaque, and the lines are drawn over it.
Draw2D.Label(1.5, -2, "first image", 0, 160, 0);
Draw2D.Label(3.5, 7, "second image", 160, 0, 160);
Draw2D.Label(-9.5, -8.5, "two mirrors 30\u00B0 apart: a turn by 60\u00B0", 0, 0, 0);
Draw2D.Image1.Canvas.Pen.Width = 2;
Draw2D.Triangle(A, B, C, 0, 0, 0);
Draw2D.Triangle(A1, B1, C1, 0, 160, 0);
// The rotation by 60 degrees first, wide; the product of the reflections over it, narrow:
// the same triangle.
Draw2D.Triangle(A3, B3, C3, 255, 200, 0);
Draw2D.Image1.Canvas.Pen.Width = 1;
Draw2D.Triangle(A2, B2, C2, 160, 0, 160);
