// Two reflections make a rotation: in the x axis, then in the line at 30 degrees, is the
// rotation about the origin by twice the angle between the mirrors, 60 degrees.
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

  const double Angle = Draw2D.DegreesToRadians(30);
  TMatrix3 First, Down, Up, Step, Second, Both, Rotation;
  Draw2D.ReflectionXMatrix(First);
  Draw2D.RotationMatrix(-Angle, Down);
  Draw2D.RotationMatrix(Angle, Up);
  Draw2D.MatrixTimesMatrix(Down, First, Step);
  Draw2D.MatrixTimesMatrix(Step, Up, Second);
  Draw2D.MatrixTimesMatrix(First, Second, Both);
  Draw2D.RotationMatrix(Draw2D.DegreesToRadians(60), Rotation);

  TPoint3 From, To;
  Draw2D.PointTimesMatrix({-10, 0, 1}, Up, From);
  Draw2D.PointTimesMatrix({10, 0, 1}, Up, To);
  Draw2D.Segment(From, To, 0, 128, 128);

  const TPoint3 A{6, 1, 1}, B{8.5, 1.5, 1}, C{6.5, 3.5, 1};
  TPoint3 A1, B1, C1, A2, B2, C2, A3, B3, C3;
  Draw2D.TransformTriangle(A, B, C, First, A1, B1, C1);
  Draw2D.TransformTriangle(A, B, C, Both, A2, B2, C2);
  Draw2D.TransformTriangle(A, B, C, Rotation, A3, B3, C3);
  // Labels first: a label's box is opaque, and the lines are drawn over it.
  Draw2D.Label(1.5, -2, "first image", 0, 160, 0);
  Draw2D.Label(3.5, 7, "second image", 160, 0, 160);
  Draw2D.Label(-9.5, -8.5, "two mirrors 30\u00B0 apart: a turn by 60\u00B0", 0, 0, 0);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  Draw2D.Triangle(A, B, C, 0, 0, 0);
  Draw2D.Triangle(A1, B1, C1, 0, 160, 0);
  // The rotation by 60 degrees first, wide; the product of the reflections over it, narrow:
  // the same triangle.
  Draw2D.Triangle(A3, B3, C3, 255, 200, 0);
  Draw2D.Image1->Canvas()->Pen->Width = 1;
  Draw2D.Triangle(A2, B2, C2, 160, 0, 160);
}
