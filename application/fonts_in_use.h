// The fonts the program draws in, each with the characters it draws in it: the plot's canvas
// font with the axes' digits, signs and spaces, and every font of the two stored layouts with the
// captions shown in it. The browser's glyph table is baked for these fonts, and start-up checks
// their faces before any window shows.
#pragma once

#include <string>
#include <vector>

#include "platform/vcl/graphics.h"

namespace application {

struct FontInUse {
  vcl::TFont Font;
  std::string Text; // in the font's code page
};

std::vector<FontInUse> FontsInUse();

// Opens the face of every font and checks that it has a glyph for every character drawn in it
// and, for a font in use, that it draws what its package's face draws. Throws rtl::Exception
// with a one-line message for the first face that fails.
void CheckFonts(const std::vector<FontInUse>& fonts);
inline void CheckFontsInUse() {
  CheckFonts(FontsInUse());
}

} // namespace application
