// A bitmap as a PNG file, written whole or not at all.
#pragma once

#include <string>

#include "platform/vcl/graphics.h"

namespace tools {

// Writes the bitmap as an 8-bit RGB PNG to path as OutputFile describes ("-" is standard
// output). Throws rtl::Exception with a one-line message.
void WritePng(const vcl::TBitmap& bitmap, const std::string& path);

} // namespace tools
