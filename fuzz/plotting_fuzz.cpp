// Sequences of plotting operations with arbitrary Doubles and colours on the headless plot
// window. Only the system's errors may escape, every call returns within 50 ms, and a call that
// raises leaves the state as the operation promises.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "application/startup.h"
#include "fuzz/fuzz_input.h"
#include "plotting/graph2d_2005.h"

namespace {

using plotting::Draw2D;
using plotting::TMatrix3;
using plotting::TPoint3;

[[noreturn]] void Fail(const char* what, int op) {
  std::fprintf(stderr, "property broken by operation %d: %s\n", op, what);
  std::abort();
}

std::vector<std::uint8_t> Snapshot() {
  const vcl::TBitmap& b = *Draw2D->Image1->Picture()->Bitmap();
  return {b.ScanLine(0), b.ScanLine(0) + std::size_t(b.Stride()) * b.Height()};
}

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void RunOne(FuzzInput& in, TMatrix3& m, TPoint3 (&p)[3]) {
  const int op = in.Choice(16);
  const double a = in.Double(), b = in.Double(), c = in.Double();
  const plotting::Byte r = in.Byte(), g = in.Byte(), bl = in.Byte();
  const std::vector<std::uint8_t> before = Snapshot();
  const double offsetY = Draw2D->OffsetY;
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  try {
    switch (op) {
    case 0:
      Draw2D->SetWindow(a, b, c, in.Double());
      break;
    case 1:
      (void)Draw2D->PixelX(a);
      break;
    case 2:
      (void)Draw2D->PixelY(a);
      break;
    case 3:
      Draw2D->Segment({a, b, c}, p[in.Choice(3)], r, g, bl);
      break;
    case 4:
      Draw2D->HorizontalLine(a, b, c, r, g, bl);
      break;
    case 5:
      Draw2D->VerticalLine(a, b, c, r, g, bl);
      break;
    case 6:
      Draw2D->Triangle(p[0], p[1], p[2], r, g, bl);
      break;
    case 7:
      Draw2D->AxisX(a, b, c, r, g, bl);
      break;
    case 8:
      Draw2D->AxisY(a, b, c, r, g, bl);
      break;
    case 9:
      Draw2D->TranslationMatrix({a, b, c}, m);
      break;
    case 10:
      Draw2D->RotationMatrix(a, m);
      break;
    case 11:
      Draw2D->PointReflectionMatrix(m);
      break;
    case 12:
      Draw2D->ReflectionXMatrix(m);
      break;
    case 13:
      Draw2D->ReflectionYMatrix(m);
      break;
    case 14:
      Draw2D->PointTimesMatrix(p[in.Choice(3)], m, p[in.Choice(3)]);
      break;
    case 15:
      m.M[in.Choice(3)][in.Choice(3)] = a;
      p[in.Choice(3)] = {a, b, c};
      Draw2D->TransformTriangle(p[0], p[1], p[2], m, p[in.Choice(3)], p[in.Choice(3)],
                                p[in.Choice(3)]);
      break;
    }
  } catch (const rtl::Exception& e) {
    error = e.Message;
  }
  if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(50))
    Fail("a call took more than 50 ms", op);
  if (error.empty()) return;
  const bool drew = Snapshot() != before;
  switch (op) {
  case 0: // OffsetY is stored last: whatever step failed, it is left as it was
    if (!SameBits(Draw2D->OffsetY, offsetY)) Fail("SetWindow raised but changed OffsetY", op);
    break;
  case 1:
  case 2:
  case 3:
  case 4:
  case 5:
    if (error != "Invalid floating point operation") Fail(error.c_str(), op);
    if (drew) Fail("a segment raised after drawing", op);
    break;
  case 7:
  case 8:
    if (error.rfind("Axis", 0) == 0 && drew) Fail("a refused axis range drew something", op);
    break;
  case 9:
  case 11:
  case 12:
  case 13:
    Fail("a builder that reads no number raised", op);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool started = [] {
    application::StartUp(nullptr);
    Draw2D->SetDrawingSize(64, 48);           // small, so every call can compare the whole picture
    Draw2D->Image1->Canvas()->TextWidth("0"); // fontconfig's start is not a call's cost
    return true;
  }();
  (void)started;
  FuzzInput in(data, size);
  Draw2D->ClearPlot(255, 255, 255);
  Draw2D->Image1->Canvas()->Pen->Width = 1 + in.Choice(2);
  Draw2D->SetWindow(-9, 9, -8.5, 9.5);
  TMatrix3 m{};
  TPoint3 p[3] = {{8, 2, 1}, {6, 1, 1}, {3, 4, 1}};
  for (int calls = 0; !in.Empty() && calls < 64; ++calls)
    RunOne(in, m, p);
  return 0;
}
