// The plotting operations as the lab's JavaScript face (draw2d.js) calls them, on one plot at a
// time: the program's own code, so that a construction in the lab draws the pixels it draws in
// C++. Points, matrices and results pass through a shared array of Doubles, P, Q, ... in turn
// (x, y, w each; a matrix's rows in order). An operation returns 0, or 1 when it raised: its
// class and message stay until the next call.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/rtl/sysutils.h"
#include "plotting/fresh_plot.h"

using plotting::Byte;
using plotting::TMatrix3;
using plotting::TPoint3;

namespace {

std::unique_ptr<plotting::TDraw2D> plot;
double numbers[64];
std::string labelText;
std::string errorClass;
std::string errorMessage;
std::vector<std::uint8_t> rgba;

plotting::TDraw2D& Plot() {
  if (!plot) plot = plotting::MakeFreshPlot();
  return *plot;
}

TPoint3 PointAt(int slot) {
  return {numbers[slot], numbers[slot + 1], numbers[slot + 2]};
}

void PutPoint(int slot, const TPoint3& p) {
  numbers[slot] = p.x;
  numbers[slot + 1] = p.y;
  numbers[slot + 2] = p.w;
}

TMatrix3 MatrixAt(int slot) {
  TMatrix3 m{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      m.M[r][c] = numbers[slot + 3 * r + c];
  return m;
}

void PutMatrix(int slot, const TMatrix3& m) {
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      numbers[slot + 3 * r + c] = m.M[r][c];
}

int Fail(const char* name, const char* message) {
  errorClass = name;
  errorMessage = message;
  return 1;
}

// Runs the operation; an exception becomes the error that the face raises in JavaScript.
template <class Operation> int Guarded(Operation operation) {
  try {
    operation(Plot());
    return 0;
  } catch (const rtl::EInvalidOp& e) {
    return Fail("EInvalidOp", e.what());
  } catch (const rtl::EZeroDivide& e) {
    return Fail("EZeroDivide", e.what());
  } catch (const rtl::EOverflow& e) {
    return Fail("EOverflow", e.what());
  } catch (const rtl::EMathError& e) {
    return Fail("EMathError", e.what());
  } catch (const rtl::Exception& e) {
    return Fail("Error", e.what());
  } catch (const std::bad_alloc&) {
    return Fail("RangeError", "Out of memory");
  }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE double* quavenor_lab_numbers() {
  return numbers;
}

// A buffer for a text of size bytes of UTF-8, which the next Label draws.
EMSCRIPTEN_KEEPALIVE char* quavenor_lab_text(int size) {
  labelText.assign(std::size_t(size), '\0');
  return labelText.data();
}

EMSCRIPTEN_KEEPALIVE const char* quavenor_lab_error_class() {
  return errorClass.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* quavenor_lab_error_message() {
  return errorMessage.c_str();
}

EMSCRIPTEN_KEEPALIVE void quavenor_lab_new_plot() {
  plot = plotting::MakeFreshPlot();
}

// The surface as RGBA, one opaque pixel after another from the top-left; its width and height
// in numbers[0] and numbers[1].
EMSCRIPTEN_KEEPALIVE const std::uint8_t* quavenor_lab_picture() {
  const vcl::TBitmap& surface = *Plot().Image1->Picture()->Bitmap();
  const int width = surface.Width(), height = surface.Height();
  rgba.resize(std::size_t(width) * std::size_t(height) * 4);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* bgr = surface.ScanLine(y);
    for (int x = 0; x < width; ++x, bgr += 3, out += 4) {
      out[0] = bgr[2];
      out[1] = bgr[1];
      out[2] = bgr[0];
      out[3] = 255;
    }
  }
  numbers[0] = width;
  numbers[1] = height;
  return rgba.data();
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_pen_width() {
  return Plot().Image1->Canvas()->Pen->Width;
}

EMSCRIPTEN_KEEPALIVE void quavenor_lab_set_pen_width(int width) {
  Plot().Image1->Canvas()->Pen->Width = width;
}

// Image1's width and height, the extent of the world-to-pixel mapping.
EMSCRIPTEN_KEEPALIVE int quavenor_lab_image_width() {
  return Plot().Image1->Width();
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_image_height() {
  return Plot().Image1->Height();
}

// The fields of TDraw2D: the mapping and the window bounds (Doubles, 0 to 7), the demonstration's
// points (8 to 13) and colour (14 to 16), each read into or written from numbers[0...].
EMSCRIPTEN_KEEPALIVE void quavenor_lab_field(int field, int write) {
  plotting::TDraw2D& d = Plot();
  double* const doubles[] = {&d.ScaleX, &d.ScaleY, &d.OffsetX, &d.OffsetY,
                             &d.XMin,   &d.XMax,   &d.YMin,    &d.YMax};
  TPoint3* const points[] = {&d.VertexA, &d.VertexB, &d.VertexC, &d.MovedA, &d.MovedB, &d.MovedC};
  Byte* const colours[] = {&d.ColorR, &d.ColorG, &d.ColorB};
  if (field < 8) {
    if (write)
      *doubles[field] = numbers[0];
    else
      numbers[0] = *doubles[field];
  } else if (field < 14) {
    if (write)
      *points[field - 8] = PointAt(0);
    else
      PutPoint(0, *points[field - 8]);
  } else {
    if (write)
      *colours[field - 14] = Byte(numbers[0]);
    else
      numbers[0] = *colours[field - 14];
  }
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_SetDrawingSize(std::int32_t w, std::int32_t h) {
  return Guarded([&](auto& d) { d.SetDrawingSize(w, h); });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_ClearPlot(Byte r, Byte g, Byte b) {
  return Guarded([&](auto& d) { d.ClearPlot(r, g, b); });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_SetWindow(double l, double r, double b, double t) {
  return Guarded([&](auto& d) { d.SetWindow(l, r, b, t); });
}

// PixelX and PixelY: the pixel in numbers[0].
EMSCRIPTEN_KEEPALIVE int quavenor_lab_PixelX(double x) {
  return Guarded([&](auto& d) { numbers[0] = d.PixelX(x); });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_PixelY(double y) {
  return Guarded([&](auto& d) { numbers[0] = d.PixelY(y); });
}

// Segment and Triangle: the points in numbers.
EMSCRIPTEN_KEEPALIVE int quavenor_lab_Segment(Byte r, Byte g, Byte b) {
  return Guarded([&](auto& d) { d.Segment(PointAt(0), PointAt(3), r, g, b); });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_Triangle(Byte r, Byte g, Byte b) {
  return Guarded([&](auto& d) { d.Triangle(PointAt(0), PointAt(3), PointAt(6), r, g, b); });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_HorizontalLine(double x1, double x2, double y, Byte r, Byte g,
                                                     Byte b) {
  return Guarded([&](auto& d) { d.HorizontalLine(x1, x2, y, r, g, b); });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_VerticalLine(double y1, double y2, double x, Byte r, Byte g,
                                                   Byte b) {
  return Guarded([&](auto& d) { d.VerticalLine(y1, y2, x, r, g, b); });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_AxisX(double x1, double x2, double y, Byte r, Byte g,
                                            Byte b) {
  return Guarded([&](auto& d) { d.AxisX(x1, x2, y, r, g, b); });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_AxisY(double y1, double y2, double x, Byte r, Byte g,
                                            Byte b) {
  return Guarded([&](auto& d) { d.AxisY(y1, y2, x, r, g, b); });
}

// Label: the text in the buffer of quavenor_lab_text.
EMSCRIPTEN_KEEPALIVE int quavenor_lab_Label(double x, double y, Byte r, Byte g, Byte b) {
  return Guarded([&](auto& d) { d.Label(x, y, labelText, r, g, b); });
}

// The transforms: the arguments in numbers, the result in numbers from slot 0.
EMSCRIPTEN_KEEPALIVE int quavenor_lab_PointTimesMatrix() {
  return Guarded([&](auto& d) {
    TPoint3 out{};
    d.PointTimesMatrix(PointAt(0), MatrixAt(3), out);
    PutPoint(0, out);
  });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_TransformTriangle() {
  return Guarded([&](auto& d) {
    TPoint3 a{}, b{}, c{};
    d.TransformTriangle(PointAt(0), PointAt(3), PointAt(6), MatrixAt(9), a, b, c);
    PutPoint(0, a);
    PutPoint(3, b);
    PutPoint(6, c);
  });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_MatrixTimesMatrix() {
  return Guarded([&](auto& d) {
    TMatrix3 out{};
    d.MatrixTimesMatrix(MatrixAt(0), MatrixAt(9), out);
    PutMatrix(0, out);
  });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_TranslationMatrix() {
  return Guarded([&](auto& d) {
    TMatrix3 out{};
    d.TranslationMatrix(PointAt(0), out);
    PutMatrix(0, out);
  });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_RotationMatrix(double angle) {
  return Guarded([&](auto& d) {
    TMatrix3 out{};
    d.RotationMatrix(angle, out);
    PutMatrix(0, out);
  });
}

// The three reflections: 0 through the origin, 1 in the x axis, 2 in the y axis.
EMSCRIPTEN_KEEPALIVE int quavenor_lab_ReflectionMatrix(int which) {
  return Guarded([&](auto& d) {
    TMatrix3 out{};
    if (which == 0)
      d.PointReflectionMatrix(out);
    else if (which == 1)
      d.ReflectionXMatrix(out);
    else
      d.ReflectionYMatrix(out);
    PutMatrix(0, out);
  });
}

EMSCRIPTEN_KEEPALIVE int quavenor_lab_DegreesToRadians(double degrees) {
  return Guarded([&](auto& d) { numbers[0] = d.DegreesToRadians(degrees); });
}

} // extern "C"
