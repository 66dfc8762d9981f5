// A construction that throws a string as its message.
#include <quavenor/construction.h>

#include <string>

void Construction(plotting::TDraw2D&) {
  throw std::string("no room for the fourth image");
}
