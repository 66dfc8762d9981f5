// Two reflections make a rotation.
// Draw the image A'B'C' of the triangle ABC under the reflection in the x axis followed by the
// reflection in the line y = x, in dark blue (0, 0, 160). Which single isometry is it?
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.AxisY(-10, 10, 0, 255, 0, 0);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  const TPoint3 A{1, 1, 1}, B{4, 1, 1}, C{1, 3, 1};
  Draw2D.Triangle(A, B, C, 0, 0, 0);

  // Your answer here.
}
