// The demonstration: the black triangle and its images under five isometries, each a 3 x 3
// matrix applied to the vertices written as row vectors (x, y, 1).
Draw2D.VertexA = TPoint3(8, 2, 1);
Draw2D.VertexB = TPoint3(6, 1, 1);
Draw2D.VertexC = TPoint3(3, 4, 1);
// One world unit as long across as upwards: the window is as high as it is wide.
Draw2D.XMin = -9;
Draw2D.XMax = 9;
Draw2D.YMax = 9.5;
Draw2D.YMin = Draw2D.YMax - (Draw2D.XMax - Draw2D.XMin);
Draw2D.SetWindow(Draw2D.XMin, Draw2D.XMax, Draw2D.YMin, Draw2D.YMax);

Draw2D.AxisX(Draw2D.XMin, Draw2D.XMax, 0, 255, 0, 0);
Draw2D.AxisY(Draw2D.YMin, Draw2D.YMax, 0, 255, 0, 0);

Draw2D.Image1.Canvas.Pen.Width = 2;
Draw2D.Triangle(Draw2D.VertexA, Draw2D.VertexB, Draw2D.VertexC, 0, 0, 0);

// Each image is made from the original triangle, never from an earlier image.
function Image(Matrix, R, G, B) {
  [Draw2D.MovedA, Draw2D.MovedB, Draw2D.MovedC] =
    Draw2D.TransformTriangle(Draw2D.VertexA, Draw2D.VertexB, Draw2D.VertexC, Matrix);
  Draw2D.Triangle(Draw2D.MovedA, Draw2D.MovedB, Draw2D.MovedC, R, G, B);
}
Image(Draw2D.TranslationMatrix(TPoint3(-5.5, -2.5, 1)), 160, 0, 0);
Image(Draw2D.ReflectionXMatrix(), 0, 160, 0);
Image(Draw2D.ReflectionYMatrix(), 0, 0, 160);
Image(Draw2D.PointReflectionMatrix(), 0, 160, 160);
// pi/3 as the demonstration has it: rounded to 40 bits, 7.2e-13 more than pi/3.
Image(Draw2D.RotationMatrix(1.0471975511973142), 160, 0, 160);
