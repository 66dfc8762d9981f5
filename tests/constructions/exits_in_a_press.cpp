// A construction that ends the program in the middle of a press.
#include <quavenor/construction.h>

#include <cstdlib>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  std::exit(0);
}
