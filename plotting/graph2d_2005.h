// The plot window: its drawing surface, the world-to-pixel mapping, segments and triangles,
// axes with scale labels, and the homogeneous-coordinate toolkit.
#pragma once

#include <cstdint>

#include "platform/rtl/extended.h"
#include "platform/vcl/forms.h"
#include "plotting/points.h"

namespace plotting {

using vcl::TObject;
using Byte = std::uint8_t;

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
  void SetDrawingSize(std::int32_t W, std::int32_t H);
  void ClearPlot(Byte R, Byte G, Byte B);

  // World-to-pixel mapping
  void SetWindow(double XLeft, double XRight, double YBottom, double YTop);
  std::int32_t PixelX(double x);
  std::int32_t PixelY(double y);

  // Segments and triangles
  void Segment(const TPoint3& P, const TPoint3& Q, Byte R, Byte G, Byte B);
  void HorizontalLine(double X1, double X2, double Y, Byte R, Byte G, Byte B);
  void VerticalLine(double Y1, double Y2, double X, Byte R, Byte G, Byte B);
  void Triangle(const TPoint3& P1, const TPoint3& P2, const TPoint3& P3, Byte R, Byte G, Byte B);

  // Axes with ticks, tick indices and the power-of-ten scale label
  void AxisX(double X1, double X2, double Y, Byte R, Byte G, Byte B);
  void AxisY(double Y1, double Y2, double X, Byte R, Byte G, Byte B);

  // Homogeneous transforms
  void PointTimesMatrix(const TPoint3& P, const TMatrix3& M, TPoint3& Out);
  void TransformTriangle(const TPoint3& P1, const TPoint3& P2, const TPoint3& P3, const TMatrix3& M,
                         TPoint3& Out1, TPoint3& Out2, TPoint3& Out3);
  void TranslationMatrix(const TPoint3& V, TMatrix3& M);
  void RotationMatrix(double Angle, TMatrix3& M);
  void PointReflectionMatrix(TMatrix3& M);
  void ReflectionXMatrix(TMatrix3& M);
  void ReflectionYMatrix(TMatrix3& M);
};

extern TDraw2D* Draw2D;

} // namespace plotting
