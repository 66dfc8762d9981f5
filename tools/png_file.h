// Pictures as PNG files: a bitmap is written whole or not at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

namespace tools {

// Writes the bitmap as an 8-bit RGB PNG to path as OutputFile describes ("-" is standard
// output). Throws rtl::Exception with a one-line message.
void WritePng(const vcl::TBitmap& bitmap, const std::string& path);

struct Picture {
  int Width = 0;
  int Height = 0;
  std::vector<vcl::TColor> Pixels; // row by row, colour values R + 256 G + 65536 B
  vcl::TColor At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
};

// Reads an 8-bit RGB or RGBA PNG (alpha ignored). Throws rtl::Exception.
Picture ReadPng(const std::string& path);

// The bitmap's pixels in the same form.
Picture PictureOf(const vcl::TBitmap& bitmap);

} // namespace tools
