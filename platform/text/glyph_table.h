// Glyphs rendered beforehand, for builds without FreeType: quavenor-glyph-table renders them
// with the desktop's code and writes a source file defining these tables.
#pragma once

#include <cstdint>

#include "platform/text/code_page.h"

namespace text {

// Pixels are packed eight to a byte, most significant bit first, rows one after another with
// no padding, starting at bit BitOffset of kBakedBits.
struct BakedGlyph {
  char32_t Code;
  std::int16_t Advance, Left, Top, Width, Rows;
  std::uint32_t BitOffset;
};

// One face at one size; Glyphs, sorted by Code, are the characters it has a glyph for; Missing
// is what it shows for any other.
struct BakedFace {
  const char* File;
  int Ascent, CellHeight;
  const BakedGlyph* Glyphs;
  int GlyphCount;
  BakedGlyph Missing;
};

// A font name, height and code page the program may ask for, and the face that serves it.
struct BakedFont {
  const char* Name;
  int Height;
  CodePage Page;
  int Face;
};

extern const std::uint8_t kBakedBits[];
extern const BakedFace kBakedFaces[];
extern const BakedFont kBakedFonts[];
extern const int kBakedFontCount;

} // namespace text
