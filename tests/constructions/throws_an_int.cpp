// A construction that throws what is not an exception class.
#include <quavenor/construction.h>

void Construction(plotting::TDraw2D& Draw2D) {
  Draw2D.SetWindow(-10, 10, -10, 10);
  throw 42;
}
