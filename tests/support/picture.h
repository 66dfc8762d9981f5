// Pictures as the tests compare them: a PNG file read back, or a bitmap's pixels, in one form.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<vcl::TColor> Pixels; // row by row, colour values R + 256 G + 65536 B
  vcl::TColor At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
};

// Reads an 8-bit RGB or RGBA PNG (alpha ignored). Throws rtl::Exception.
Picture ReadPng(const std::string& path);

// The bitmap's pixels.
Picture PictureOf(const vcl::TBitmap& bitmap);
