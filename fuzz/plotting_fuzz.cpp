// Sequences of plotting operations with arbitrary Doubles and colours on the headless plot
// window, on surfaces of odd sizes, with presses of "Draw" and the picture written to a PNG and
// read back. Only the system's errors may escape, a call that raises leaves the state as the
// operation promises, and no call paints more often than its figure needs: the canvas calls
// are counted, so the bound holds however busy the machine is.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "application/control_panel.h"
#include "application/startup.h"
#include "fuzz/fuzz_input.h"
#include "picture/png_file.h"
#include "plotting/axis_ticks.h"
#include "plotting/graph2d_2005.h"
#include "tests/support/picture.h"

namespace {

using plotting::Draw2D;
using plotting::TMatrix3;
using plotting::TPoint3;

[[noreturn]] void Fail(const char* what, int op) {
  std::fprintf(stderr, "property broken by operation %d: %s\n", op, what);
  std::abort();
}

vcl::TBitmap& Surface() {
  return *Draw2D->Image1->Picture()->Bitmap();
}

std::vector<std::uint8_t> Snapshot() {
  const vcl::TBitmap& b = Surface();
  return {b.ScanLine(0), b.ScanLine(0) + std::size_t(b.Stride()) * b.Height()};
}

// Canvas calls (each paints one line, rectangle or text, its work bounded by the surface) since
// the start; an axis makes at most one for its line, three for each tick and three for its
// scale label.
long canvasCalls = 0;
constexpr long kMostAxisCalls = 3 * plotting::kMostAxisTicks + 4;

// Surfaces from one pixel to the size the program uses, thin ones both ways, and sizes that
// must be refused.
const struct {
  int width, height;
  bool held;
} kSurfaces[] = {{64, 48, true},         {1, 1, true},
                 {2, 1, true},           {1, 2, true},
                 {3, 5, true},           {17, 250, true},
                 {250, 17, true},        {500, 500, true},
                 {499, 1, true},         {1, 499, true},
                 {0, 5, false},          {-1, -1, false},
                 {715827883, 1, false},  {1431655765, 1, false},
                 {2147483647, 1, false}, {2147483647, 2147483647, false}};

bool SameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A press of "Draw" or a PNG round trip costs as much as hundreds of other calls: a few per
// input keep every input short, so only a true hang meets libFuzzer's timeout.
int heavyCallsLeft = 0;

void RunOne(FuzzInput& in, TMatrix3& m, TPoint3 (&p)[3]) {
  int op = in.Choice(19);
  if (op >= 17 && heavyCallsLeft-- <= 0) op = 1;
  const double a = in.Double(), b = in.Double(), c = in.Double();
  const plotting::Byte r = in.Byte(), g = in.Byte(), bl = in.Byte();
  // Only the calls whose failure is checked against the picture need it copied before.
  const bool compare = (op >= 1 && op <= 5) || op == 7 || op == 8;
  const std::vector<std::uint8_t> before = compare ? Snapshot() : std::vector<std::uint8_t>();
  const double offsetY = Draw2D->OffsetY;
  const std::size_t errorBoxes = vcl::Application->ErrorLog().size();
  const long callsBefore = canvasCalls;
  std::string error;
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
    case 16: {
      const auto& size = kSurfaces[in.Choice(sizeof kSurfaces / sizeof kSurfaces[0])];
      const int width = Surface().Width(), height = Surface().Height();
      try {
        Draw2D->SetDrawingSize(size.width, size.height);
      } catch (const rtl::Exception&) {
        if (size.held) throw;
        if (Surface().Width() != width || Surface().Height() != height)
          Fail("a refused surface size changed the surface", op);
        break;
      }
      if (!size.held) Fail("a surface size that cannot be held was taken", op);
      break;
    }
    case 17:
      application::Control_Panel->Button1->Click(); // "Draw": its errors go to the error box
      if (vcl::Application->ErrorLog().size() != errorBoxes)
        Fail(vcl::Application->ErrorLog().back().c_str(), op);
      break;
    case 18: {
      static const std::string file = (std::filesystem::temp_directory_path() /
                                       ("quavenor-fuzz-" + std::to_string(getpid()) + ".png"))
                                          .string();
      tools::WritePng(Surface(), file);
      const Picture read = ReadPng(file), held = PictureOf(Surface());
      std::remove(file.c_str());
      if (read.Width != held.Width || read.Height != held.Height || read.Pixels != held.Pixels)
        Fail("the PNG read back differs from the surface", op);
      break;
    }
    }
  } catch (const rtl::Exception& e) {
    error = e.Message;
  }
  const long calls = canvasCalls - callsBefore;
  long most = 0;
  switch (op) {
  case 3:
  case 4:
  case 5:
    most = 1;
    break;
  case 6:
    most = 3;
    break;
  case 7:
  case 8:
    most = kMostAxisCalls;
    break;
  case 16:
    most = 1; // the new surface, once
    break;
  case 17:
    most = 2 * kMostAxisCalls + 64; // the clearing, both axes and the triangles
    break;
  }
  if (calls > most) Fail(("painted " + std::to_string(calls) + " times").c_str(), op);
  if (error.empty()) return;
  const bool drew = compare && Snapshot() != before;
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
  case 16:
  case 18:
    Fail(error.c_str(), op);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool started = [] {
    application::StartUp(nullptr);
    vcl::TBitmap& surface = Surface();
    surface.OnChange = [show = surface.OnChange] {
      ++canvasCalls;
      if (show) show();
    };
    return true;
  }();
  (void)started;
  FuzzInput in(data, size);
  heavyCallsLeft = 4;
  Draw2D->SetDrawingSize(64, 48); // small, so most calls can compare the whole picture
  Draw2D->ClearPlot(255, 255, 255);
  Draw2D->Image1->Canvas()->Pen->Width = 1 + in.Choice(2);
  Draw2D->SetWindow(-9, 9, -8.5, 9.5);
  TMatrix3 m{};
  TPoint3 p[3] = {{8, 2, 1}, {6, 1, 1}, {3, 4, 1}};
  for (int calls = 0; !in.Empty() && calls < 64; ++calls)
    RunOne(in, m, p);
  return 0;
}
