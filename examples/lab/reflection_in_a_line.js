// The reflection in the line through the origin at 30 degrees: turn the line onto the x axis,
// reflect in the x axis, turn back.
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

const Angle = Draw2D.DegreesToRadians(30);
const Down = Draw2D.RotationMatrix(-Angle);
const Reflect = Draw2D.ReflectionXMatrix();
const Up = Draw2D.RotationMatrix(Angle);
const Step = Draw2D.MatrixTimesMatrix(Down, Reflect);
const InLine = Draw2D.MatrixTimesMatrix(Step, Up);

// The mirror: the x axis turned by the angle.
const From = Draw2D.PointTimesMatrix(TPoint3(-10, 0, 1), Up);
const To = Draw2D.PointTimesMatrix(TPoint3(10, 0, 1), Up);
Draw2D.Segment(From, To, 0, 128, 128);
Draw2D.Label(To.x - 2.5, To.y - 0.5, "30\u00B0", 0, 128, 128);

const A = TPoint3(1, 6, 1), B = TPoint3(3, 8, 1), C = TPoint3(-1, 8, 1);
const [A1, B1, C1] = Draw2D.TransformTriangle(A, B, C, InLine);
Draw2D.Image1.Canvas.Pen.Width = 2;
Draw2D.Triangle(A, B, C, 0, 0, 0);
Draw2D.Triangle(A1, B1, C1, 0, 0, 160);
// Each vertex and its image lie on one perpendicular to the mirror.
Draw2D.Image1.Canvas.Pen.Width = 1;
Draw2D.Segment(A, A1, 176, 176, 176);
Draw2D.Segment(B, B1, 176, 176, 176);
Draw2D.Segment(C, C1, 176, 176, 176);
