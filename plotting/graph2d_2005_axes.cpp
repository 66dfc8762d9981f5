// Coordinate axes: the axis line, ticks at multiples of a power of ten with their indices, and
// the scale label "*10" with the exponent.
#include <cmath>
#include <limits>
#include <sstream>

#include "plotting/graph2d_2005.h"

namespace plotting {

using rtl::Extended;
using rtl::ToDouble;

namespace {

// One tenth in the extended format, as the system's constant holds it; not exactly 0.1, so
// every step lies a few units in the last place above its power of ten.
const Extended kTenth =
    rtl::ExtendedFromBytes({0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F});
constexpr int kLeastSteps = 3;
// Beyond this many ticks a range is refused: only ranges wider than about 10^34 come near it.
constexpr std::int64_t kMostTicks = 10000;
// Tick indices and their neighbours (h + 2) must stay 32-bit integers.
constexpr long double kLargestIndex = 2147483645.0L;

struct Ticks {
  double Step;
  std::int32_t Exponent;
  std::int32_t First;
  std::int32_t Last;
};

std::string Text(double v) {
  std::ostringstream out;
  out.precision(17);
  out << v;
  return out.str();
}

[[noreturn]] void BadRange(const char* axis, double from, double to, const std::string& problem) {
  throw rtl::Exception(std::string(axis) + " from " + Text(from) + " to " + Text(to) + ": " +
                       problem);
}

// The largest power of ten (as the extended tenth makes it) that the range holds at least three
// times, from 10^30 down.
void FindStep(double from, double to, double& step, std::int32_t& exponent) {
  step = 1e30;
  exponent = 30;
  while ((Extended(to) - Extended(from)) / Extended(step) < Extended(kLeastSteps)) {
    step = ToDouble(kTenth * Extended(step));
    --exponent;
  }
}

bool AtOrBefore(std::int64_t h, double step, double bound) {
  return Extended(h) * Extended(step) <= Extended(bound);
}

bool AtOrAfter(std::int64_t h, double step, double bound) {
  return Extended(h) * Extended(step) >= Extended(bound);
}

// The first index: outward from +-1 for as long as the next index does not pass the start. The
// walk's result is estimated from the quotient and then settled by the walk's own comparisons.
std::int32_t FirstIndex(double from, double step) {
  if (from >= 0) { // -0.0 too
    std::int64_t h = std::max<std::int64_t>(1, std::int64_t(std::floor(from / (long double)step)));
    while (AtOrBefore(h + 1, step, from)) ++h;
    while (h > 1 && !AtOrBefore(h, step, from)) --h;
    return std::int32_t(h);
  }
  std::int64_t h = std::min<std::int64_t>(-1, std::int64_t(std::ceil(from / (long double)step)));
  while (AtOrAfter(h - 1, step, from)) --h;
  while (h < -1 && !AtOrAfter(h, step, from)) ++h;
  return std::int32_t(h);
}

// The last index: each index is followed by the next while the index after that lies at or
// before the end.
std::int32_t LastIndex(std::int32_t first, double to, double step) {
  std::int64_t h = std::max<std::int64_t>(
      first, std::int64_t(std::floor(to / (long double)step)) - 1);
  while (AtOrBefore(h + 2, step, to)) ++h;
  while (h > first && !AtOrBefore(h + 1, step, to)) --h;
  return std::int32_t(h);
}

Ticks PlanTicks(const char* axis, double from, double to) {
  if (!std::isfinite(from) || !std::isfinite(to)) BadRange(axis, from, to, "the bounds must be finite");
  if (!(from < to)) BadRange(axis, from, to, "the end must lie beyond the start");
  Ticks t{};
  FindStep(from, to, t.Step, t.Exponent);
  const long double reach =
      std::max(std::fabs(from / (long double)t.Step), std::fabs(to / (long double)t.Step));
  if (!(reach < kLargestIndex))
    BadRange(axis, from, to,
             "the bounds lie too far from 0 for the tick index (over 2^31 steps of 10^" +
                 std::to_string(t.Exponent) + ")");
  t.First = FirstIndex(from, t.Step);
  t.Last = LastIndex(t.First, to, t.Step);
  if (std::int64_t(t.Last) - t.First + 1 > kMostTicks)
    BadRange(axis, from, to,
             "the range is too wide: it would need more than " + std::to_string(kMostTicks) +
                 " ticks of 10^" + std::to_string(t.Exponent));
  return t;
}

// v + d without leaving the 32-bit range.
std::int32_t Shift(std::int32_t v, int d) {
  const std::int64_t s = std::int64_t(v) + d;
  return std::int32_t(std::clamp<std::int64_t>(s, std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}

double TickAt(std::int32_t h, double step) { return ToDouble(Extended(h) * Extended(step)); }

} // namespace

void TDraw2D::AxisX(double X1, double X2, double Y, Byte R, Byte G, Byte B) {
  const Ticks t = PlanTicks("AxisX", X1, X2);
  HorizontalLine(X1, X2, Y, R, G, B);
  vcl::TCanvas* canvas = Image1->Canvas();
  canvas->Font->Color = R + 256 * G + 65536 * B;
  canvas->Pen->Color = R + 256 * G + 65536 * B;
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
  const Ticks t = PlanTicks("AxisY", Y1, Y2);
  VerticalLine(Y1, Y2, X, R, G, B);
  vcl::TCanvas* canvas = Image1->Canvas();
  canvas->Font->Color = R + 256 * G + 65536 * B;
  canvas->Pen->Color = R + 256 * G + 65536 * B;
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
