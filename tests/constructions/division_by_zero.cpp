// A construction that fails half-way: the axis is drawn, then a world window of no width is a
// floating-point division by zero.
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
  Draw2D.SetWindow(1, 1, -10, 10);
}
