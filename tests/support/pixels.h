// Pixel sets for the tests: the pixels of a bitmap in one colour, and a raster sink that
// collects the spans it is given.
#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "platform/vcl/graphics.h"

using PixelSet = std::set<std::pair<int, int>>; // (x, y)

inline PixelSet PixelsOf(const vcl::TBitmap& bitmap, vcl::TColor color) {
  PixelSet out;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) == color) out.insert({x, y});
  return out;
}

// A sink for the raster routines: adds columns x0..x1-1 of row y.
struct CollectPixels {
  PixelSet* out;
  void operator()(std::int64_t y, std::int64_t x0, std::int64_t x1) const {
    for (std::int64_t x = x0; x < x1; ++x)
      out->insert({int(x), int(y)});
  }
};
