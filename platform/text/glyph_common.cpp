// What the FreeType faces and the baked glyph tables share: sizes, the glyph cache, runs and
// the decoding of captions.
#include "platform/text/glyph_face.h"

#include <algorithm>
#include <map>

#include "platform/rtl/sysutils.h"

namespace text {

StandInSize StandInFor(int fontHeight) {
  // A positive height is the cell height; the character height is then 11/13 of it.
  const int charHeight = fontHeight < 0 ? -fontHeight : (fontHeight * 11 + 6) / 13;
  const int h = charHeight > 0 ? charHeight : 11;
  return {std::max(1, (h * 9 + 5) / 11), h, (h * 13 + 5) / 11};
}

void CheckFontHeight(int height) {
  // Glyphs are rendered whole: a giant font would mean giant bitmaps.
  constexpr int kLargestHeight = 1000;
  if (height < -kLargestHeight || height > kLargestHeight)
    throw rtl::Exception("Font height " + std::to_string(height) + " is out of range (at most " +
                         std::to_string(kLargestHeight) + " pixels)");
}

void MakeRuns(Glyph& g) {
  g.Runs.clear();
  for (int y = 0; y < g.Rows; ++y) {
    const std::uint8_t* row = g.Bits.data() + std::size_t(y) * g.Width;
    for (int x = 0; x < g.Width;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < g.Width && row[x])
        ++x;
      g.Runs.push_back({y, start, x});
    }
  }
}

const Glyph& GlyphFace::Get(char32_t code) {
  if (code < 128) {
    if (!asciiReady_[code]) {
      ascii_[code] = Render(code);
      asciiReady_[code] = true;
    }
    return ascii_[code];
  }
  auto it = others_.find(code);
  if (it == others_.end()) it = others_.emplace(code, Render(code)).first;
  return it->second;
}

int GlyphFace::TextWidth(std::u32string_view text) {
  int width = 0;
  for (char32_t c : text)
    width += Get(c).Advance;
  return width;
}

namespace {

// The Symbol character set where it differs from Latin-1: Greek letters and the signs a
// geometry text uses.
char32_t SymbolToUnicode(unsigned char c) {
  static const std::map<unsigned char, char32_t> table = {
      {0x41, U'Α'}, {0x42, U'Β'}, {0x47, U'Γ'}, {0x44, U'Δ'}, {0x45, U'Ε'}, {0x5A, U'Ζ'},
      {0x48, U'Η'}, {0x51, U'Θ'}, {0x49, U'Ι'}, {0x4B, U'Κ'}, {0x4C, U'Λ'}, {0x4D, U'Μ'},
      {0x4E, U'Ν'}, {0x58, U'Ξ'}, {0x4F, U'Ο'}, {0x50, U'Π'}, {0x52, U'Ρ'}, {0x53, U'Σ'},
      {0x54, U'Τ'}, {0x55, U'Υ'}, {0x46, U'Φ'}, {0x43, U'Χ'}, {0x59, U'Ψ'}, {0x57, U'Ω'},
      {0x61, U'α'}, {0x62, U'β'}, {0x67, U'γ'}, {0x64, U'δ'}, {0x65, U'ε'}, {0x7A, U'ζ'},
      {0x68, U'η'}, {0x71, U'θ'}, {0x69, U'ι'}, {0x6B, U'κ'}, {0x6C, U'λ'}, {0x6D, U'μ'},
      {0x6E, U'ν'}, {0x78, U'ξ'}, {0x6F, U'ο'}, {0x70, U'π'}, {0x72, U'ρ'}, {0x73, U'σ'},
      {0x74, U'τ'}, {0x75, U'υ'}, {0x66, U'φ'}, {0x63, U'χ'}, {0x79, U'ψ'}, {0x77, U'ω'},
      {0xA2, U'′'}, {0xB0, U'°'}, {0xB1, U'±'}, {0xB4, U'×'}, {0xB8, U'÷'}, {0xB9, U'≠'},
      {0xBA, U'≡'}, {0xBB, U'≈'}, {0xA3, U'≤'}, {0xB3, U'≥'}, {0xA5, U'∞'}, {0xD0, U'∠'},
      {0xD2, U'®'}, {0xD3, U'©'}, {0xD4, U'™'}, {0xE2, U'®'}, {0xE3, U'©'}, {0xE4, U'™'},
      {0x5E, U'⊥'}, {0xD6, U'√'},
  };
  auto it = table.find(c);
  return it != table.end() ? it->second : char32_t(c);
}

} // namespace

std::u32string DecodeText(std::string_view text, bool symbolCharset) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (symbolCharset) {
      out.push_back(SymbolToUnicode(c));
      ++i;
      continue;
    }
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t code = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
    if (c >= 0x80 && c < 0xC0) extra = 0, code = U'\uFFFD'; // a stray continuation byte
    ++i;
    for (; extra > 0; --extra, ++i) {
      if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
        code = U'\uFFFD';
        break;
      }
      code = code << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    }
    out.push_back(code);
  }
  return out;
}

} // namespace text
