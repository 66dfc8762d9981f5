// What a face draws, in one number: two faces with the same digest for a set of characters draw
// those characters alike, pixel for pixel, and place the texts around them alike.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/code_page.h"
#include "platform/text/glyph_face.h"

namespace text {

// Every character that the bytes from the space up stand for in the code page.
std::u32string CodePageCharacters(CodePage page);

// The face's lines (ascent, cell height) and, for each character, whether the face has a glyph
// for it and the glyph's advance, placement and pixels, folded by 64-bit FNV-1a.
std::uint64_t GlyphDigest(GlyphFace& face, std::u32string_view characters);

// The one-line message for a face file whose glyphs are not those its package installs.
std::string DamagedFaceMessage(const std::string& path, std::string_view fontName);

} // namespace text
