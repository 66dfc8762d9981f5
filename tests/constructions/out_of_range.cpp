// A construction whose own code fails: a vector read past its end.
#include <vector>

#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  const std::vector<TPoint3> Corners{{0, 0, 1}, {5, 0, 1}};
  Draw2D.SetWindow(-10, 10, -10, 10);
  Draw2D.Triangle(Corners.at(0), Corners.at(1), Corners.at(2), 0, 0, 0);
}
