// A PNG file read into a bitmap, as the check reads the picture an answer drew.
#pragma once

#include <string>

#include "platform/vcl/graphics.h"

namespace tools {

// Reads the PNG file into the bitmap (24 bits, any PNG colour type converted to RGB, alpha
// dropped). Throws rtl::Exception naming the file and libpng's reason.
void ReadPng(const std::string& path, vcl::TBitmap& bitmap);

} // namespace tools
