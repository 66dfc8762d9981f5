// The orbit of a triangle under the rotation by 30 degrees: twelve turns bring it back.
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

const Turn = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(30));
let A = TPoint3(8, 1, 1), B = TPoint3(6, 0.5, 1), C = TPoint3(5, 2.5, 1);
Draw2D.Image1.Canvas.Pen.Width = 2;
Draw2D.Triangle(A, B, C, 0, 0, 0);
Draw2D.Image1.Canvas.Pen.Width = 1;
// Each image from the one before, in colours going once round the colour wheel.
const Wheel = [[200, 0, 0], [200, 100, 0], [160, 160, 0], [100, 200, 0],
               [0, 160, 0], [0, 160, 100], [0, 160, 160], [0, 100, 200],
               [0, 0, 200], [100, 0, 200], [160, 0, 160], [200, 0, 100]];
Wheel.forEach((Colour, Step) => {
  [A, B, C] = Draw2D.TransformTriangle(A, B, C, Turn);
  Draw2D.Label(A.x * 1.12, A.y * 1.12, String(Step + 1), ...Colour);
  Draw2D.Triangle(A, B, C, ...Colour);
});
