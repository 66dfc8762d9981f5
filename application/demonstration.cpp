// The demonstration scene: the red axes, the black triangle and its images under five
// isometries.
#include "application/construction.h"
#include "application/scene.h"

namespace application {

using plotting::TMatrix3;
using rtl::Extended;
using rtl::ToDouble;

// Later strokes cover earlier ones, so the images lie over the original and the axes. The vertices
// and ranges stay in Draw2D afterwards, and DescribeDrawnPlot reads them from there.
void Demonstration(plotting::TDraw2D& Draw2D) {
  TMatrix3 Matrix;

  // The third coordinate is 1 so that a 3 x 3 matrix can translate a point as well as turn or
  // reflect it.
  Draw2D.VertexA = {8, 2, 1};
  Draw2D.VertexB = {6, 1, 1};
  Draw2D.VertexC = {3, 4, 1};
  Draw2D.XMin = -9;
  Draw2D.XMax = 9;
  Draw2D.YMax = 9.5;
  // Derived from the surface's proportions so that one unit is equally long on both axes: at 500 x
  // 500 this is 9.5 - 18 * 500 / 500 = -8.5.
  Draw2D.YMin = ToDouble(Extended(Draw2D.YMax) - (Extended(Draw2D.XMax) - Extended(Draw2D.XMin)) *
                                                     Extended(Draw2D.Image1->Height()) /
                                                     Extended(Draw2D.Image1->Width()));
  Draw2D.SetWindow(Draw2D.XMin, Draw2D.XMax, Draw2D.YMin, Draw2D.YMax);

  auto setColor = [&Draw2D](plotting::Byte r, plotting::Byte g, plotting::Byte b) {
    Draw2D.ColorR = r;
    Draw2D.ColorG = g;
    Draw2D.ColorB = b;
  };
  setColor(255, 0, 0);
  Draw2D.AxisX(Draw2D.XMin, Draw2D.XMax, 0, Draw2D.ColorR, Draw2D.ColorG, Draw2D.ColorB);
  Draw2D.AxisY(Draw2D.YMin, Draw2D.YMax, 0, Draw2D.ColorR, Draw2D.ColorG, Draw2D.ColorB);

  setColor(0, 0, 0);
  Draw2D.Image1->Canvas()->Pen->Width = 2;
  Draw2D.Triangle(Draw2D.VertexA, Draw2D.VertexB, Draw2D.VertexC, Draw2D.ColorR, Draw2D.ColorG,
                  Draw2D.ColorB);

  // Each image is made from the original triangle, never from an earlier image.
  for (const TIsometry& Isometry : kIsometries) {
    // The builder fills the whole matrix, so reusing it needs no clearing. The translation takes
    // vertex A from (8, 2) to (2.5, -0.5).
    Isometry.BuildMatrix(Draw2D, Matrix);
    Draw2D.TransformTriangle(Draw2D.VertexA, Draw2D.VertexB, Draw2D.VertexC, Matrix, Draw2D.MovedA,
                             Draw2D.MovedB, Draw2D.MovedC);
    setColor(Isometry.Colour.R, Isometry.Colour.G, Isometry.Colour.B);
    Draw2D.Triangle(Draw2D.MovedA, Draw2D.MovedB, Draw2D.MovedC, Draw2D.ColorR, Draw2D.ColorG,
                    Draw2D.ColorB);
  }
}

} // namespace application
