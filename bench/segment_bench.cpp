// 100,000 Segment calls in C++, the figure that the Python module's calls are set beside
// (python_bench.py draws the same segments): short segments of about 20 pixels in the
// demonstration's window, so that the cost of a call, not of long lines, is measured. Prints the
// best of five runs in nanoseconds per call.
#include <algorithm>
#include <chrono>
#include <cstdio>

#include "application/startup.h"
#include "plotting/graph2d_2005.h"

int main() {
  constexpr int kCalls = 100000;
  application::StartUp(nullptr);
  plotting::TDraw2D& D = *plotting::Draw2D;
  D.SetWindow(-9, 9, -8.5, 9.5);
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCalls; ++i) {
      const double x = i % 16 - 8, y = i / 16 % 16 - 8;
      D.Segment({x, y, 1}, {x + 0.5, y + 0.5, 1}, 0, 0, 0);
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / kCalls);
  }
  std::printf("%.1f\n", best);
  application::ShutDown();
}
