// Captions as vector drawings of a face's pixels, for a page that writes its texts in the
// described faces: each pixel of ink is a unit square, so the drawing shows the glyphs exactly at
// any whole number of device pixels per pixel.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/glyph_face.h"

namespace text {

// An SVG path of the ink, in a box Width x Height with its origin at the box's top left corner.
struct Ink {
  int Width = 0;
  int Height = 0;
  std::string Path;
};

// One line, written from the box's top left corner: the text's width (its glyphs' advances) and
// the face's cell height. In bold, each glyph is drawn again one pixel to its right and takes one
// pixel more, as the platform emboldens a bitmap face that has no bold strike.
Ink LineInk(GlyphFace& face, std::u32string_view text, bool bold = false);

// A paragraph broken at spaces into lines no wider than maxWidth where its words allow (a word
// wider than that stands on a line of its own), one cell height apart; line breaks in the text
// are kept.
Ink ParagraphInk(GlyphFace& face, std::u32string_view text, int maxWidth);

} // namespace text
