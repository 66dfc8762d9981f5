// png-compare A.png B.png: exit 0 when both pictures have the same size and pixels; otherwise
// says how many pixels differ, and where the first one is, and exits 1.
#include <cstdio>

#include "platform/rtl/sysutils.h"
#include "tests/support/picture.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: png-compare A.png B.png\n");
    return 2;
  }
  try {
    const Picture a = ReadPng(argv[1]), b = ReadPng(argv[2]);
    if (a.Width != b.Width || a.Height != b.Height) {
      std::printf("sizes differ: %dx%d and %dx%d\n", a.Width, a.Height, b.Width, b.Height);
      return 1;
    }
    long differing = 0, first = -1;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i)
      if (a.Pixels[i] != b.Pixels[i] && differing++ == 0) first = long(i);
    if (differing == 0) return 0;
    std::printf("%ld pixels differ, the first at %ld,%ld\n", differing, first % a.Width,
                first / a.Width);
    return 1;
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "png-compare: %s\n", e.Message.c_str());
    return 2;
  }
}
