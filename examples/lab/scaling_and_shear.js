// Beside the isometries, two maps that are not: a scaling changes lengths and a shear changes
// angles, while the rotation keeps both. Their matrices are written out row by row.
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

const Scaling = TMatrix3([[2, 0, 0], [0, 2, 0], [0, 0, 1]]);
const Shear = TMatrix3([[1, -1.5, 0], [0, 1, 0], [0, 0, 1]]); // (x, y - 1.5 x)
const Rotation = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90));

const A = TPoint3(1, 1, 1), B = TPoint3(4, 1, 1), C = TPoint3(1, 3, 1);
Draw2D.Image1.Canvas.Pen.Width = 2;
Draw2D.Triangle(A, B, C, 0, 0, 0);
const Maps = [
  [Scaling, [160, 0, 0], "scaled by 2: longer sides, same angles", TPoint3(0.5, 7.5, 1)],
  [Shear, [0, 0, 160], "sheared: other angles", TPoint3(4.5, -4.5, 1)],
  [Rotation, [0, 160, 0], "turned by 90\u00B0: the same triangle", TPoint3(-9.5, 5, 1)],
];
for (const [Matrix, Colour, Name, At] of Maps) {
  const [A1, B1, C1] = Draw2D.TransformTriangle(A, B, C, Matrix);
  Draw2D.Label(At.x, At.y, Name, ...Colour);
  Draw2D.Triangle(A1, B1, C1, ...Colour);
}
