// Coordinate axes: the axis line, ticks at multiples of a power of ten with their indices, and
// the scale label "*10" with the exponent.
#include <algorithm>
#include <limits>

#include "plotting/axis_ticks.h"
#include "plotting/graph2d_2005.h"

namespace plotting {

using rtl::Extended;
using rtl::ToDouble;

namespace {

// v + d without leaving the 32-bit range.
std::int32_t Shift(std::int32_t v, int d) {
  const std::int64_t s = std::int64_t(v) + d;
  return std::int32_t(std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

double TickAt(std::int32_t h, double step) {
  return ToDouble(Extended(h) * Extended(step));
}

} // namespace

void TDraw2D::AxisX(double X1, double X2, double Y, Byte R, Byte G, Byte B) {
  const AxisTicks t = PlanAxisTicks("AxisX", X1, X2);
  HorizontalLine(X1, X2, Y, R, G, B);
  vcl::TCanvas* canvas = Image1->Canvas();
  canvas->Font->Color = vcl::RGB(R, G, B);
  canvas->Pen->Color = vcl::RGB(R, G, B);
  for (std::int32_t h = t.First;; ++h) {
    const std::int32_t c = PixelX(TickAt(h, t.Step));
    const std::int32_t r = PixelY(Y);
    canvas->MoveTo(c, Shift(r, -3));
    canvas->LineTo(c, Shift(r, 3));
    canvas->TextOut(Shift(c, 3), Shift(r, 5), rtl::IntToStr(h));
    if (h == t.Last) break;
  }
  const std::int32_t end = PixelX(X2);
  const std::int32_t row = PixelY(Y);
  canvas->TextOut(Shift(end, -40), Shift(row, 5), "*10");
  canvas->TextOut(Shift(end, -20), Shift(row, 1), rtl::IntToStr(t.Exponent));
}

void TDraw2D::AxisY(double Y1, double Y2, double X, Byte R, Byte G, Byte B) {
  const AxisTicks t = PlanAxisTicks("AxisY", Y1, Y2);
  VerticalLine(Y1, Y2, X, R, G, B);
  vcl::TCanvas* canvas = Image1->Canvas();
  canvas->Font->Color = vcl::RGB(R, G, B);
  canvas->Pen->Color = vcl::RGB(R, G, B);
  for (std::int32_t h = t.First;; ++h) {
    const std::int32_t c = PixelX(X);
    const std::int32_t r = PixelY(TickAt(h, t.Step));
    canvas->MoveTo(Shift(c, -3), r);
    canvas->LineTo(Shift(c, 3), r);
    canvas->TextOut(Shift(c, -25), Shift(r, -15), rtl::IntToStr(h));
    if (h == t.Last) break;
  }
  const std::int32_t column = PixelX(X);
  const std::int32_t top = PixelY(Y2);
  canvas->TextOut(Shift(column, 5), Shift(top, 10), "    ");
  canvas->TextOut(Shift(column, 5), Shift(top, 10), "*10");
  canvas->TextOut(Shift(column, 25), Shift(top, 3), rtl::IntToStr(t.Exponent));
}

} // namespace plotting
