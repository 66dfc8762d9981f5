#include "application/plot_description.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <optional>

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
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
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

  TMatrix3 matrix;
  const TPoint3 shift{kShiftX, kShiftY, 0};
  using Builder = void (*)(plotting::TDraw2D&, const TPoint3&, TMatrix3&);
  const struct Image {
    const char* colour;
    std::string transformation;
    Builder build;
  } images[] = {
      {"Dark red", "translation by (" + Number(kShiftX) + ", " + Number(kShiftY) + ")",
       [](plotting::TDraw2D& p, const TPoint3& s, TMatrix3& m) { p.TranslationMatrix(s, m); }},
      {"Dark green", "reflection in the x axis",
       [](plotting::TDraw2D& p, const TPoint3&, TMatrix3& m) { p.ReflectionXMatrix(m); }},
      {"Dark blue", "reflection in the y axis",
       [](plotting::TDraw2D& p, const TPoint3&, TMatrix3& m) { p.ReflectionYMatrix(m); }},
      {"Dark cyan", "point reflection through the origin",
       [](plotting::TDraw2D& p, const TPoint3&, TMatrix3& m) { p.PointReflectionMatrix(m); }},
      {"Dark magenta",
       "rotation by " + Number(kRotationAngle * 180 / std::numbers::pi) +
           " degrees counter-clockwise about the origin",
       [](plotting::TDraw2D& p, const TPoint3&, TMatrix3& m) {
         p.RotationMatrix(kRotationAngle, m);
       }},
  };
  for (const Image& image : images) {
    image.build(plot, shift, matrix);
    TPoint3 a, b, c;
    plot.TransformTriangle(plot.VertexA, plot.VertexB, plot.VertexC, matrix, a, b, c);
    text += std::string(" ") + image.colour + " triangle, " + image.transformation + ": " +
            Vertices(a, b, c) + ".";
  }
  return text;
}

void UpdatePlotDescription(bool drawn) {
  if (!drawn) {
    Draw2D->Image1->SetAccessibleText("Plot", "Empty white surface. Press Draw to draw the scene.");
    return;
  }
  // The description follows from the axes' ranges and the original triangle alone, and every
  // press of "Draw" draws the same scene: the text is made again only when one of them changed.
  const plotting::TDraw2D& plot = *Draw2D;
  const std::array<double, 13> described{
      plot.XMin,      plot.XMax,      plot.YMin,      plot.YMax,      plot.VertexA.x,
      plot.VertexA.y, plot.VertexA.w, plot.VertexB.x, plot.VertexB.y, plot.VertexB.w,
      plot.VertexC.x, plot.VertexC.y, plot.VertexC.w};
  static std::optional<std::array<double, 13>> lastDescribed;
  static std::string lastText;
  if (!lastDescribed || std::memcmp(lastDescribed->data(), described.data(), sizeof described)) {
    lastText = DescribeDrawnPlot();
    lastDescribed = described;
  }
  Draw2D->Image1->SetAccessibleText("Plot", lastText);
}

} // namespace application
