/*
 * Turns the plot window's state into sentences, one for the axes and one per triangle, and gives
 * them to the drawing surface as accessible text. The images' vertices are computed again from the
 * original triangle and the isometry table that the drawing uses, so words and picture change
 * together. Draw2D is dereferenced throughout, so the plot window must exist first.
 */
#include "application/plot_description.h"

#include <cstdio>

#include "application/construction.h"
#include "application/scene.h"
#include "plotting/graph2d_2005.h"

namespace application {

using plotting::Draw2D;
using plotting::TMatrix3;
using plotting::TPoint3;

namespace {

// Up to three decimals, no trailing zeros: 8, -8.5, 2.268.
std::string Number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  std::string s = text;
  // Trimming cannot pass the decimal point, so whole numbers keep their own zeros: "10.000"
  // becomes "10." here and "10" on the next line.
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.0002 prints as "-0.000" and trims to "-0".
  return s == "-0" ? "0" : s;
}

std::string Vertices(const TPoint3& a, const TPoint3& b, const TPoint3& c) {
  std::string s;
  for (const TPoint3* p : {&a, &b, &c})
    s += (s.empty() ? "(" : ", (") + Number(p->x) + ", " + Number(p->y) + ")";
  return s;
}

} // namespace

std::string DescribeDrawnPlot() {
  plotting::TDraw2D& plot = *Draw2D;
  std::string text = "Red axes: x from " + Number(plot.XMin) + " to " + Number(plot.XMax) +
                     ", y from " + Number(plot.YMin) + " to " + Number(plot.YMax) + ". ";
  text +=
      "Black triangle, the original: " + Vertices(plot.VertexA, plot.VertexB, plot.VertexC) + ".";

  for (const TIsometry& isometry : kIsometries) {
    TMatrix3 matrix;
    isometry.BuildMatrix(plot, matrix);
    TPoint3 a, b, c;
    plot.TransformTriangle(plot.VertexA, plot.VertexB, plot.VertexC, matrix, a, b, c);
    text += std::string(" ") + isometry.ColourName + " triangle, " + isometry.Transformation +
            ": " + Vertices(a, b, c) + ".";
  }
  return text;
}

void UpdatePlotDescription(bool drawn) {
  // Only the demonstration's scene is known here; a program's own construction is named as one.
  std::string description = "Empty white surface. Press Draw to draw the scene.";
  if (drawn)
    description = CurrentConstruction() == Demonstration
                      ? DescribeDrawnPlot()
                      : "The construction drawn by pressing Draw.";
  Draw2D->Image1->SetAccessibleText("Plot", description);
}

} // namespace application
