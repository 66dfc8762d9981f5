// The plot window: its drawing surface, the world-to-pixel mapping, segments and triangles,
// axes with scale labels, and the homogeneous-coordinate toolkit.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/extended.h"
#include "platform/vcl/forms.h"
#include "plotting/points.h"

namespace plotting {

using vcl::TObject;
using Byte = std::uint8_t;

struct TDrawRecord;
class TRecording;

// The names here are the system's own and stay as they are: the unit Graph2d_2005, the form
// TDraw2D, its controls Panel1 and Image1 as the form designer numbered them, and the
// operations and fields in the platform's mixed case. Constructions, the control window's
// handlers and the stored layouts all use them.
class TDraw2D : public vcl::TForm {
public:
  explicit TDraw2D(vcl::TComponent* owner) : vcl::TForm(owner) {}
  static const vcl::TFormLayout<TDraw2D>& StoredLayout();

  vcl::TPanel* Panel1 = nullptr;
  vcl::TImage* Image1 = nullptr;
  double ScaleX = 0, ScaleY = 0, OffsetX = 0, OffsetY = 0;
  TPoint3 VertexA{0, 0, 0}, VertexB{0, 0, 0}, VertexC{0, 0, 0};
  TPoint3 MovedA{0, 0, 0}, MovedB{0, 0, 0}, MovedC{0, 0, 0};
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  Byte ColorR = 0, ColorG = 0, ColorB = 0;

  // The drawing surface
  // Makes Image1 a W x H, 24-bit surface and its panel the same size, and shows the window;
  // both sizes at least 1.
  void SetDrawingSize(std::int32_t W, std::int32_t H);
  // Fills the whole surface with the colour, which also becomes the brush: the background of
  // every text drawn later.
  void ClearPlot(Byte R, Byte G, Byte B);

  // World-to-pixel mapping
  // Stretches the world window [XLeft, XRight] x [YBottom, YTop] over the whole of Image1, x to
  // the right and y upwards.
  void SetWindow(double XLeft, double XRight, double YBottom, double YTop);
  // The pixel column of world x and the pixel row of world y, rounded to the nearest with ties
  // to even; outside the 32-bit range, or NaN, is an invalid floating point operation.
  std::int32_t PixelX(double x);
  std::int32_t PixelY(double y);

  // Segments and triangles: drawn with the canvas's pen width in the colour R, G, B, each
  // segment up to, not including, its end pixel.
  void Segment(const TPoint3& P, const TPoint3& Q, Byte R, Byte G, Byte B);
  void HorizontalLine(double X1, double X2, double Y, Byte R, Byte G, Byte B);
  void VerticalLine(double Y1, double Y2, double X, Byte R, Byte G, Byte B);
  // The outline P1-P2, P2-P3, P3-P1.
  void Triangle(const TPoint3& P1, const TPoint3& P2, const TPoint3& P3, Byte R, Byte G, Byte B);

  // Axes with ticks, tick indices and the power-of-ten scale label: a horizontal axis from X1 to
  // X2 at height Y, a vertical one from Y1 to Y2 at X (X1 < X2, Y1 < Y2). A tick numbered h
  // stands at h x 10^exponent, the exponent being the one the label "*10" shows.
  void AxisX(double X1, double X2, double Y, Byte R, Byte G, Byte B);
  void AxisY(double Y1, double Y2, double X, Byte R, Byte G, Byte B);

  // A text at a world point: the top-left corner of its first character at the point's pixel,
  // in the canvas's font (the axes' numbers) and the colour R, G, B, on a box of the background
  // colour. The text is UTF-8; the printable ASCII characters and the printable upper half of
  // Windows-1252 (such as "\u00b0" for the degree sign) may be drawn, anything else is refused
  // with an error before anything is drawn.
  void Label(double X, double Y, const std::string& Text, Byte R, Byte G, Byte B);

  // Homogeneous transforms. A point is a row vector: its image is P x M, so a translation sits
  // in the bottom row. Each product and sum is formed in the 80-bit extended format and each
  // running sum rounded to Double, the same on every machine. Outputs may be any of the inputs.
  void PointTimesMatrix(const TPoint3& P, const TMatrix3& M, TPoint3& Out);
  void TransformTriangle(const TPoint3& P1, const TPoint3& P2, const TPoint3& P3, const TMatrix3& M,
                         TPoint3& Out1, TPoint3& Out2, TPoint3& Out3);
  // The product A x B, each row of A times B as PointTimesMatrix does it: a point times the
  // product is transformed first by A, then by B.
  void MatrixTimesMatrix(const TMatrix3& A, const TMatrix3& B, TMatrix3& Out);
  // The shift by (V.x, V.y); V.w is not read.
  void TranslationMatrix(const TPoint3& V, TMatrix3& M);
  // The rotation counter-clockwise about the origin by Angle radians.
  void RotationMatrix(double Angle, TMatrix3& M);
  // The reflection through the origin, and in the x and the y axis.
  void PointReflectionMatrix(TMatrix3& M);
  void ReflectionXMatrix(TMatrix3& M);
  void ReflectionYMatrix(TMatrix3& M);
  // Degrees x pi / 180 in the extended format (pi to 64 bits), rounded to Double: the angle
  // for RotationMatrix.
  double DegreesToRadians(double Degrees);

  // While it points to a record, each operation that changes the picture (the surface's size
  // and colour, SetWindow, the lines, triangles, axes and labels) is added to it once it has
  // drawn, with its numbers and points as given, its colour, the pen width and its pixels; an
  // operation drawn as part of another is not. Recording changes no pixel.
  TDrawRecord* Record = nullptr;

private:
  friend class TRecording;
  int drawing_ = 0; // the operations in progress, nested in each other
};

extern TDraw2D* Draw2D;

} // namespace plotting
