// GlyphFace served from the baked tables: the same glyphs, pixel for pixel, as FreeType gives
// the desktop that rendered them.
#include <algorithm>

#include "platform/rtl/sysutils.h"
#include "platform/text/glyph_face.h"
#include "platform/text/glyph_table.h"

namespace text {

// Points into the constant tables and owns nothing, so deleting an Impl leaves the face's data
// alone.
struct GlyphFace::Impl {
  const BakedFace* face = nullptr;
};

void GlyphFace::ImplDeleter::operator()(Impl* impl) const {
  delete impl;
}

std::shared_ptr<GlyphFace> GlyphFace::Load(const std::string& name, int height, CodePage page) {
  const BakedFont* end = kBakedFonts + kBakedFontCount;
  // The match is exact, with no nearest size: a height of 0 is not found under -11, but needs its
  // own entry.
  const BakedFont* font = std::find_if(kBakedFonts, end, [&](const BakedFont& f) {
    return f.Name == name && f.Height == height && f.Page == page;
  });
  if (font == end)
    throw rtl::Exception("The font \"" + name + "\" at height " + std::to_string(height) +
                         " is not among the glyphs built into this program");
  ImplPtr impl(new Impl);
  impl->face = &kBakedFaces[font->Face];
  const BakedFace& baked = *impl->face;
  return std::shared_ptr<GlyphFace>(
      new GlyphFace(std::move(impl), baked.File, {baked.Ascent, baked.CellHeight}));
}

namespace {
// A binary search, which relies on Glyphs being sorted by Code. Among codes 32, 65 and 97, a
// search for 66 stops at 97; the equality test turns that into null.
const BakedGlyph* Find(const BakedFace& face, char32_t code) {
  const BakedGlyph* end = face.Glyphs + face.GlyphCount;
  const BakedGlyph* found = std::lower_bound(
      face.Glyphs, end, code, [](const BakedGlyph& g, char32_t c) { return g.Code < c; });
  return found != end && found->Code == code ? found : nullptr;
}
} // namespace

bool GlyphFace::Has(char32_t code) const {
  return Find(*impl_->face, code) != nullptr;
}

Glyph GlyphFace::Render(char32_t code) {
  const BakedFace& face = *impl_->face;
  const BakedGlyph* found = Find(face, code);
  // Get caches this sign under the code asked for, while Has still answers false for it.
  const BakedGlyph& baked = found ? *found : face.Missing;
  Glyph g;
  g.Advance = baked.Advance;
  g.Left = baked.Left;
  g.Top = baked.Top;
  g.Width = baked.Width;
  g.Rows = baked.Rows;
  g.Bits.resize(std::size_t(g.Width) * g.Rows);
  for (std::size_t i = 0; i < g.Bits.size(); ++i) {
    // Glyphs may start in the middle of a byte. With BitOffset 13, pixel 0 is byte 1 shifted right
    // by 2, and pixel 3 is bit 16, the top bit of byte 2.
    const std::size_t bit = baked.BitOffset + i;
    g.Bits[i] = kBakedBits[bit >> 3] >> (7 - (bit & 7)) & 1;
  }
  // WriteText draws from Runs alone; without this the glyph would advance the pen but leave no
  // ink.
  MakeRuns(g);
  return g;
}

} // namespace text
