// The reflection in the line through the origin at 30 degrees: turn the line onto the x axis,
// reflect in the x axis, turn back.
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

  const double Angle = Draw2D.DegreesToRadians(30);
  TMatrix3 Down, Reflect, Up, Step, InLine;
  Draw2D.RotationMatrix(-Angle, Down);
  Draw2D.ReflectionXMatrix(Reflect);
  Draw2D.RotationMatrix(Angle, Up);
  Draw2D.MatrixTimesMatrix(Down, Reflect, Step);
  Draw2D.MatrixTimesMatrix(Step, Up, InLine);

  // The mirror: the x axis turned by the angle.
  TPoint3 From, To;
  Draw2D.PointTimesMatrix({-10, 0, 1}, Up, From);
  Draw2D.PointTimesMatrix({10, 0, 1}, Up, To);
  Draw2D.Segment(From, To, 0, 128, 128);
  Draw2D.Label(To.x - 2.5, To.y - 0.5, "30\u00B0", 0, 128, 128);

  const TPoint3 A{1, 6, 1}, B{3, 8, 1}, C{-1, 8, 1};
  TPoint3 A1, B1, C1;
  Draw2D.TransformTriangle(A, B, C, InLine, A1, B1, C1);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  Draw2D.Triangle(A, B, C, 0, 0, 0);
  Draw2D.Triangle(A1, B1, C1, 0, 0, 160);
  // Each vertex and its image lie on one perpendicular to the mirror.
  Draw2D.Image1->Canvas()->Pen->Width = 1;
  Draw2D.Segment(A, A1, 176, 176, 176);
  Draw2D.Segment(B, B1, 176, 176, 176);
  Draw2D.Segment(C, C1, 176, 176, 176);
}
