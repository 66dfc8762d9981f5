#include "platform/text/glyph_face.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/rtl/sysutils.h"

namespace text {

namespace {

// Windows font names that were bitmap or symbol faces: the installed sans face stands in.
bool IsWindowsStandIn(const std::string& name) {
  return name == "MS Sans Serif" || name == "Small Fonts" || name == "Symbol";
}

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw rtl::Exception("FreeType could not be initialised");
    return lib;
  }();
  return library;
}

// The file and face index that fontconfig matches for a family name.
std::pair<std::string, int> MatchFont(const std::string& name) {
  const std::string family = IsWindowsStandIn(name) ? "sans-serif" : name;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  std::pair<std::string, int> found{"", 0};
  FcChar8* file = nullptr;
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found.first = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &found.second);
  }
  if (match) FcPatternDestroy(match);
  if (found.first.empty())
    throw rtl::Exception("No installed font can stand in for \"" + name +
                         "\" (fontconfig found none)");
  return found;
}

} // namespace

StandInSize StandInFor(int fontHeight) {
  // A positive height is the cell height; the character height is then 11/13 of it.
  const int charHeight = fontHeight < 0 ? -fontHeight : (fontHeight * 11 + 6) / 13;
  const int h = charHeight > 0 ? charHeight : 11;
  return {std::max(1, (h * 9 + 5) / 11), h, (h * 13 + 5) / 11};
}

struct GlyphFace::Impl {
  FT_Face face = nullptr;
};

GlyphFace::GlyphFace(const std::string& file, int index, StandInSize size)
    : impl_(std::make_unique<Impl>()), size_(size), ascii_(128), asciiReady_(128, false) {
  if (FT_New_Face(Library(), file.c_str(), index, &impl_->face) != 0)
    throw rtl::Exception("The font file \"" + file + "\" could not be opened");
  if (FT_Set_Pixel_Sizes(impl_->face, 0, size.PixelSize) != 0) {
    FT_Done_Face(impl_->face);
    throw rtl::Exception("The font file \"" + file + "\" cannot be rendered at " +
                         std::to_string(size.PixelSize) + " pixels");
  }
}

GlyphFace::~GlyphFace() {
  FT_Done_Face(impl_->face);
}

std::shared_ptr<GlyphFace> GlyphFace::Open(const std::string& name, int height) {
  // Glyphs are rendered whole: a giant font would mean giant bitmaps.
  constexpr int kLargestHeight = 1000;
  if (height < -kLargestHeight || height > kLargestHeight)
    throw rtl::Exception("Font height " + std::to_string(height) + " is out of range (at most " +
                         std::to_string(kLargestHeight) + " pixels)");
  static std::map<std::pair<std::string, int>, std::shared_ptr<GlyphFace>> faces;
  auto key = std::make_pair(name, height);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  auto [file, index] = MatchFont(name);
  std::shared_ptr<GlyphFace> face(new GlyphFace(file, index, StandInFor(height)));
  faces.emplace(std::move(key), face);
  return face;
}

Glyph GlyphFace::Render(char32_t code) {
  FT_Face face = impl_->face;
  Glyph g;
  if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return g;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bm = slot->bitmap;
  g.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
  g.Left = slot->bitmap_left;
  g.Top = slot->bitmap_top;
  g.Width = static_cast<int>(bm.width);
  g.Rows = static_cast<int>(bm.rows);
  g.Bits.resize(std::size_t(g.Width) * g.Rows);
  for (int y = 0; y < g.Rows; ++y) {
    const unsigned char* row = bm.buffer + y * bm.pitch;
    for (int x = 0; x < g.Width; ++x) {
      const bool on =
          bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
      g.Bits[std::size_t(y) * g.Width + x] = on ? 1 : 0;
    }
  }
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
  return g;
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

// A byte of the Symbol character set. The system shows one Symbol text, the credit line's 0xE3,
// the copyright sign; every other byte is read as Latin-1.
char32_t SymbolToUnicode(unsigned char c) {
  return c == 0xE3 ? U'\u00A9' : char32_t(c);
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
