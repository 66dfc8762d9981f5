// What each part of a press costs: canvas calls, mapping, transforms, axes, a whole press and
// the headless start-up.
#include <benchmark/benchmark.h>

#include "application/control_panel.h"
#include "application/startup.h"
#include "plotting/graph2d_2005.h"

namespace {

using plotting::Draw2D;

// The real start-up with no display, kept for the whole benchmark.
struct Headless {
  // StartUp and ShutDown work on process-wide pointers, so two of these must not overlap. Each
  // benchmark makes its own before its timed loop.
  Headless() { application::StartUp(nullptr); }
  ~Headless() { application::ShutDown(); }
  vcl::TCanvas& Canvas() { return *Draw2D->Image1->Canvas(); }
};

void BM_LineTo500PixelSlanted(benchmark::State& state) {
  vcl::TBitmap bitmap;
  bitmap.SetSize(500, 500);
  vcl::TCanvas& c = *bitmap.Canvas();
  for (auto _ : state) {
    // LineTo leaves the pen position at the line's end, so without this move the second pass would
    // draw from (499, 399) to itself.
    c.MoveTo(0, 100);
    c.LineTo(499, 399);
  }
}
BENCHMARK(BM_LineTo500PixelSlanted);

void BM_TriangleWithTwoPixelPen(benchmark::State& state) {
  Headless app;
  // Start-up does not run the demonstration, so the ranges it would compute for a square surface
  // are set here by hand.
  Draw2D->SetWindow(-9, 9, -8.5, 9.5);
  app.Canvas().Pen->Width = 2;
  const plotting::TPoint3 a{8, 2, 1}, b{6, 1, 1}, c{3, 4, 1};
  for (auto _ : state)
    Draw2D->Triangle(a, b, c, 0, 0, 0);
}
BENCHMARK(BM_TriangleWithTwoPixelPen);

void BM_TextOutMinus8(benchmark::State& state) {
  vcl::TBitmap bitmap;
  bitmap.SetSize(500, 500);
  vcl::TCanvas& c = *bitmap.Canvas();
  for (auto _ : state)
    c.TextOut(225, 269, "-8");
}
BENCHMARK(BM_TextOutMinus8);

void BM_PixelX(benchmark::State& state) {
  Headless app;
  Draw2D->SetWindow(-9, 9, -8.5, 9.5);
  // The x of vertex A after the demonstration's rotation: 8 * 0.5 - 2 * 0.866 = 2.268.
  double x = 2.2679491924254425;
  for (auto _ : state) {
    // Makes the compiler treat x as changed, so the mapping is not computed once and moved out of
    // the loop.
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(Draw2D->PixelX(x));
  }
}
BENCHMARK(BM_PixelX);

void BM_Segment(benchmark::State& state) {
  Headless app;
  Draw2D->SetWindow(-9, 9, -8.5, 9.5);
  const plotting::TPoint3 p{-8, 2, 1}, q{6, -1, 1};
  for (auto _ : state)
    Draw2D->Segment(p, q, 0, 0, 160);
}
BENCHMARK(BM_Segment);

void BM_TransformTriangle(benchmark::State& state) {
  Headless app;
  plotting::TMatrix3 m;
  // Built before the loop, so the time covers applying the matrix but not the sine and cosine.
  Draw2D->RotationMatrix(1.0471975511973142, m);
  plotting::TPoint3 a{8, 2, 1}, b{6, 1, 1}, c{3, 4, 1}, oa, ob, oc;
  for (auto _ : state) {
    Draw2D->TransformTriangle(a, b, c, m, oa, ob, oc);
    benchmark::DoNotOptimize(oa);
    benchmark::DoNotOptimize(oc);
  }
}
BENCHMARK(BM_TransformTriangle);

void BM_BothAxes(benchmark::State& state) {
  Headless app;
  Draw2D->SetWindow(-9, 9, -8.5, 9.5);
  for (auto _ : state) {
    Draw2D->AxisX(-9, 9, 0, 255, 0, 0);
    Draw2D->AxisY(-8.5, 9.5, 0, 255, 0, 0);
  }
}
BENCHMARK(BM_BothAxes)->Unit(benchmark::kMicrosecond);

void BM_OnePressOfDraw(benchmark::State& state) {
  // No window is set here because the construction sets its own. The time includes rebuilding the
  // accessible description, which the handler does after drawing.
  Headless app;
  for (auto _ : state)
    application::Control_Panel->Construction(nullptr);
}
BENCHMARK(BM_OnePressOfDraw)->Unit(benchmark::kMicrosecond);

void BM_HeadlessStartUp(benchmark::State& state) {
  for (auto _ : state) {
    // Both calls are timed as a pair, since each start needs the previous application destroyed.
    application::StartUp(nullptr);
    application::ShutDown();
  }
}
BENCHMARK(BM_HeadlessStartUp)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
