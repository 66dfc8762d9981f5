// Beside the isometries, two maps that are not: a scaling changes lengths and a shear changes
// angles, while the rotation keeps both. Their matrices are written out row by row.
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

  const TMatrix3 Scaling{{{2, 0, 0}, {0, 2, 0}, {0, 0, 1}}};
  const TMatrix3 Shear{{{1, -1.5, 0}, {0, 1, 0}, {0, 0, 1}}}; // (x, y - 1.5 x)
  TMatrix3 Rotation;
  Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90), Rotation);

  const TPoint3 A{1, 1, 1}, B{4, 1, 1}, C{1, 3, 1};
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  Draw2D.Triangle(A, B, C, 0, 0, 0);
  const struct {
    const TMatrix3& Matrix;
    Byte R, G, B;
    const char* Name;
    TPoint3 At; // of the label
  } Maps[] = {{Scaling, 160, 0, 0, "scaled by 2: longer sides, same angles", {0.5, 7.5, 1}},
              {Shear, 0, 0, 160, "sheared: other angles", {4.5, -4.5, 1}},
              {Rotation, 0, 160, 0, "turned by 90\u00B0: the same triangle", {-9.5, 5, 1}}};
  for (const auto& Map : Maps) {
    TPoint3 A1, B1, C1;
    Draw2D.TransformTriangle(A, B, C, Map.Matrix, A1, B1, C1);
    Draw2D.Label(Map.At.x, Map.At.y, Map.Name, Map.R, Map.G, Map.B);
    Draw2D.Triangle(A1, B1, C1, Map.R, Map.G, Map.B);
  }
}
