/*
 * Sizes and clears the drawing surface, maps world coordinates to pixels and draws segments and
 * the shapes made of them. SetWindow works out the scales and offsets from Image1's size at that
 * moment, so after a change of size it has to be called again. Lines and triangles draw through
 * Segment, which finds its pixels with PixelX and PixelY. Each drawing operation opens a
 * TRecording before it starts and adds its entry last, so one that throws while drawing leaves no
 * entry.
 */
#include "plotting/graph2d_2005.h"

#include <string>

#include "plotting/recording.h"

namespace plotting {

TDraw2D* Draw2D = nullptr;

using rtl::Extended;
using rtl::ToDouble;

void TDraw2D::SetDrawingSize(std::int32_t W, std::int32_t H) {
  TRecording recording(*this);
  if (W <= 0 || H <= 0)
    throw rtl::Exception("The drawing surface must be at least 1 x 1 pixels, not " +
                         std::to_string(W) + " x " + std::to_string(H));
  // The bitmap first and in one step: a size it refuses leaves everything as it was, and a wide,
  // low surface is never tried at the old height on the way.
  vcl::TBitmap* bitmap = Image1->Picture()->Bitmap();
  bitmap->SetPixelFormat(vcl::TPixelFormat::pf24bit);
  bitmap->SetSize(W, H);
  // The alignment comes off before the sizes are set, since an aligned control takes its size from
  // its parent.
  Panel1->SetAlign(vcl::TAlign::alNone);
  Panel1->SetWidth(W);
  Panel1->SetHeight(H);
  Image1->SetAlign(vcl::TAlign::alNone);
  Image1->SetWidth(W);
  Image1->SetHeight(H);
  SetVisible(true);
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::SetDrawingSize, .Numbers = {double(W), double(H)}});
}

void TDraw2D::ClearPlot(Byte R, Byte G, Byte B) {
  TRecording recording(*this);
  const vcl::TColor c = vcl::RGB(R, G, B);
  vcl::TCanvas* canvas = Image1->Canvas();
  // Rectangle draws its outline with the pen and its inside with the brush, so both need the
  // colour or a border would remain.
  canvas->Pen->Color = c;
  canvas->Brush->Color = c;
  canvas->Rectangle(0, 0, Image1->Width(), Image1->Height());
  if (recording.Wanted()) recording.Add({.Kind = TRecordedKind::ClearPlot, .R = R, .G = G, .B = B});
}

void TDraw2D::SetWindow(double XLeft, double XRight, double YBottom, double YTop) {
  TRecording recording(*this);
  // The bounds must differ, as their difference is the divisor. With a width of 500 and x from -10
  // to 10, ScaleX is 500 / 20 = 25 and OffsetX is 10 x 25 = 250.
  ScaleX = ToDouble(Extended(Image1->Width()) / (Extended(XRight) - Extended(XLeft)));
  ScaleY = ToDouble(Extended(Image1->Height()) / (Extended(YTop) - Extended(YBottom)));
  // The offsets use the scales already rounded to Double, so they must come after them.
  OffsetX = ToDouble(-Extended(XLeft) * Extended(ScaleX));
  OffsetY = ToDouble(Extended(YTop) * Extended(ScaleY));
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::SetWindow, .Numbers = {XLeft, XRight, YBottom, YTop}});
}

std::int32_t TDraw2D::PixelX(double x) {
  return rtl::Round(Extended(ScaleX) * Extended(x) + Extended(OffsetX));
}

std::int32_t TDraw2D::PixelY(double y) {
  // Subtracted because rows count downwards: with ScaleY 25 and OffsetY 250, y = 4 falls on row
  // 250 - 100 = 150, and YTop on row 0.
  return rtl::Round(Extended(OffsetY) - Extended(ScaleY) * Extended(y));
}

void TDraw2D::Segment(const TPoint3& P, const TPoint3& Q, Byte R, Byte G, Byte B) {
  TRecording recording(*this);
  vcl::TCanvas* canvas = Image1->Canvas();
  canvas->Pen->Color = vcl::RGB(R, G, B);
  // Only x and y are used; w is neither read nor divided out, so a homogeneous point must be
  // brought to w = 1 beforehand.
  const std::int32_t x0 = PixelX(P.x);
  const std::int32_t y0 = PixelY(P.y);
  canvas->MoveTo(x0, y0);
  const std::int32_t x1 = PixelX(Q.x);
  const std::int32_t y1 = PixelY(Q.y);
  canvas->LineTo(x1, y1);
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::Segment,
                   .Points = {P, Q},
                   .R = R,
                   .G = G,
                   .B = B,
                   .Pixels = {{x0, y0}, {x1, y1}}});
}

void TDraw2D::HorizontalLine(double X1, double X2, double Y, Byte R, Byte G, Byte B) {
  TRecording recording(*this);
  // Segment ignores w, so 0 serves here. The recording opened above marks this Segment as part of
  // the line, which keeps it from being recorded as well.
  Segment(TPoint3{X1, Y, 0}, TPoint3{X2, Y, 0}, R, G, B);
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::HorizontalLine,
                   .Numbers = {X1, X2, Y},
                   .R = R,
                   .G = G,
                   .B = B,
                   .Pixels = {recording.PixelOf(X1, Y), recording.PixelOf(X2, Y)}});
}

void TDraw2D::VerticalLine(double Y1, double Y2, double X, Byte R, Byte G, Byte B) {
  TRecording recording(*this);
  Segment(TPoint3{X, Y1, 0}, TPoint3{X, Y2, 0}, R, G, B);
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::VerticalLine,
                   .Numbers = {Y1, Y2, X},
                   .R = R,
                   .G = G,
                   .B = B,
                   .Pixels = {recording.PixelOf(X, Y1), recording.PixelOf(X, Y2)}});
}

void TDraw2D::Triangle(const TPoint3& P1, const TPoint3& P2, const TPoint3& P3, Byte R, Byte G,
                       Byte B) {
  TRecording recording(*this);
  // Each side leaves out its end pixel and the next side starts on it, so going round in this
  // order and back to P1 closes the outline.
  Segment(P1, P2, R, G, B);
  Segment(P2, P3, R, G, B);
  Segment(P3, P1, R, G, B);
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::Triangle,
                   .Points = {P1, P2, P3},
                   .R = R,
                   .G = G,
                   .B = B,
                   .Pixels = {recording.PixelOf(P1.x, P1.y), recording.PixelOf(P2.x, P2.y),
                              recording.PixelOf(P3.x, P3.y)}});
}

} // namespace plotting
