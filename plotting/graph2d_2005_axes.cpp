// Coordinate axes: the axis line, ticks at multiples of a power of ten with their indices, and
// the scale label "*10" with the exponent.
#include <algorithm>
#include <limits>

#include "plotting/axis_ticks.h"
#include "plotting/graph2d_2005.h"
#include "plotting/recording.h"

namespace plotting {

using rtl::Extended;
using rtl::ToDouble;

namespace {

// A pixel offset, added to a pixel position (never to a world value).
struct Offset {
  int dx, dy;
};

// The pixel of the point at `along` on an axis whose line lies at `across`: PX first, then PY.
vcl::TPoint OnHorizontalAxis(TDraw2D& plot, double along, double across) {
  const std::int32_t column = plot.PixelX(along);
  return {column, plot.PixelY(across)};
}
vcl::TPoint OnVerticalAxis(TDraw2D& plot, double along, double across) {
  const std::int32_t column = plot.PixelX(across);
  return {column, plot.PixelY(along)};
}

// What an axis draws where. A tick and its index text are placed from the tick's pixel; the
// scale texts from the pixel of the axis's far end: (PX(X2), PY(Y)) for AxisX, (PX(X), PY(Y2))
// for AxisY. All text positions are top-left corners.
struct AxisGeometry {
  const char* Name;
  void (TDraw2D::*Line)(double from, double to, double across, Byte R, Byte G, Byte B);
  vcl::TPoint (*PixelAt)(TDraw2D& plot, double along, double across);
  Offset TickFrom, TickTo; // the tick, 3 pixels to each side of the axis line
  Offset IndexText;
  Offset ScaleText; // "*10"
  // Four spaces at the scale text's place before "*10": the system's own sequence of texts,
  // kept call for call. In the stand-in face their box (12 pixels wide) lies wholly under that
  // of "*10" (17 pixels), so they change no pixel; a face with wider spaces would blank the
  // room right of the label.
  bool SpacesBeforeScale;
  Offset ExponentText;
};

constexpr AxisGeometry kAxisX{.Name = "AxisX",
                              .Line = &TDraw2D::HorizontalLine,
                              .PixelAt = OnHorizontalAxis,
                              .TickFrom = {0, -3},
                              .TickTo = {0, 3},
                              .IndexText = {3, 5},
                              .ScaleText = {-40, 5},
                              .SpacesBeforeScale = false,
                              .ExponentText = {-20, 1}};

constexpr AxisGeometry kAxisY{.Name = "AxisY",
                              .Line = &TDraw2D::VerticalLine,
                              .PixelAt = OnVerticalAxis,
                              .TickFrom = {-3, 0},
                              .TickTo = {3, 0},
                              .IndexText = {-25, -15},
                              .ScaleText = {5, 10},
                              .SpacesBeforeScale = true,
                              .ExponentText = {25, 3}};

// The pixel p moved by the offset, each coordinate held to the 32-bit range.
vcl::TPoint Moved(vcl::TPoint p, Offset d) {
  const auto saturate = [](std::int32_t v, int by) {
    return std::int32_t(std::clamp<std::int64_t>(std::int64_t(v) + by,
                                                 std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
  };
  return {saturate(p.X, d.dx), saturate(p.Y, d.dy)};
}

double TickAt(std::int32_t h, double step) {
  return ToDouble(Extended(h) * Extended(step));
}

// In order: the line, the colour of font and pen, the power-of-ten search, the ticks with their
// indices, the scale texts. The plan is made first, so a refused range draws nothing; a search
// that finds no step fails in its place, after the colours.
void DrawAxis(TDraw2D& plot, const AxisGeometry& g, double from, double to, double across, Byte R,
              Byte G, Byte B) {
  const AxisTicks t = PlanAxisTicks(g.Name, from, to);
  (plot.*g.Line)(from, to, across, R, G, B);
  vcl::TCanvas& canvas = *plot.Image1->Canvas();
  canvas.Font->Color = vcl::RGB(R, G, B);
  canvas.Pen->Color = vcl::RGB(R, G, B);
  if (t.Step == 0) throw rtl::EZeroDivide();
  for (std::int32_t h = t.First;; ++h) {
    const vcl::TPoint tick = g.PixelAt(plot, TickAt(h, t.Step), across);
    const vcl::TPoint a = Moved(tick, g.TickFrom), b = Moved(tick, g.TickTo);
    canvas.MoveTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
    const vcl::TPoint index = Moved(tick, g.IndexText);
    canvas.TextOut(index.X, index.Y, rtl::IntToStr(h));
    if (h == t.Last) break;
  }
  const vcl::TPoint end = g.PixelAt(plot, to, across);
  const vcl::TPoint scale = Moved(end, g.ScaleText), exponent = Moved(end, g.ExponentText);
  if (g.SpacesBeforeScale) canvas.TextOut(scale.X, scale.Y, "    ");
  canvas.TextOut(scale.X, scale.Y, "*10");
  canvas.TextOut(exponent.X, exponent.Y, rtl::IntToStr(t.Exponent));
}

} // namespace

void TDraw2D::AxisX(double X1, double X2, double Y, Byte R, Byte G, Byte B) {
  TRecording recording(*this);
  DrawAxis(*this, kAxisX, X1, X2, Y, R, G, B);
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::AxisX,
                   .Numbers = {X1, X2, Y},
                   .R = R,
                   .G = G,
                   .B = B,
                   .Pixels = {recording.PixelOf(X1, Y), recording.PixelOf(X2, Y)}});
}

void TDraw2D::AxisY(double Y1, double Y2, double X, Byte R, Byte G, Byte B) {
  TRecording recording(*this);
  DrawAxis(*this, kAxisY, Y1, Y2, X, R, G, B);
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::AxisY,
                   .Numbers = {Y1, Y2, X},
                   .R = R,
                   .G = G,
                   .B = B,
                   .Pixels = {recording.PixelOf(X, Y1), recording.PixelOf(X, Y2)}});
}

} // namespace plotting
