// A bitmap as PNG: a file written whole or not at all, or the bytes in memory.
#pragma once

#include <string>

#include "platform/vcl/graphics.h"

namespace tools {

// Writes the bitmap as an 8-bit RGB PNG to path as OutputFile describes ("-" is standard
// output). Throws rtl::Exception with a one-line message.
void WritePng(const vcl::TBitmap& bitmap, const std::string& path);

// The same PNG as WritePng writes, as bytes. Throws rtl::Exception with a one-line message.
std::string PngBytes(const vcl::TBitmap& bitmap);

} // namespace tools
