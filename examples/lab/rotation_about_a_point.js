// A rotation about a point P other than the origin: shift P to the origin, rotate, shift back.
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

const P = TPoint3(2, 3, 1);
const A = TPoint3(5, 4, 1), B = TPoint3(8, 3, 1), C = TPoint3(6, 7, 1);
const ToOrigin = Draw2D.TranslationMatrix(TPoint3(-P.x, -P.y, 1));
const Turn = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90));
const Back = Draw2D.TranslationMatrix(P);
const Step = Draw2D.MatrixTimesMatrix(ToOrigin, Turn);
const About = Draw2D.MatrixTimesMatrix(Step, Back);

// Labels first: a label's box is opaque, and the lines are drawn over it.
Draw2D.Label(P.x - 0.2, P.y - 0.2, "P", 0, 0, 0);
Draw2D.Label(-9.5, -8.5, "turns of 90\u00B0 about P = (2, 3)", 0, 0, 0);
Draw2D.Image1.Canvas.Pen.Width = 2;
Draw2D.Triangle(A, B, C, 0, 0, 0);
// Quarter, half and three-quarter turns about P.
let [A1, B1, C1] = [A, B, C];
for (const Colour of [[0, 0, 160], [0, 160, 0], [160, 0, 160]]) {
  [A1, B1, C1] = Draw2D.TransformTriangle(A1, B1, C1, About);
  Draw2D.Triangle(A1, B1, C1, ...Colour);
}
// P itself, and the segment from it to A and to A's first image.
const A90 = Draw2D.PointTimesMatrix(A, About);
Draw2D.Image1.Canvas.Pen.Width = 1;
Draw2D.Segment(P, A, 128, 128, 128);
Draw2D.Segment(P, A90, 128, 128, 128);
