#include "platform/text/glyph_face.h"

#include <algorithm>
#include <cmath>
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

struct GlyphFace::Impl {
  FT_Face face = nullptr;
};

GlyphFace::GlyphFace(const std::string& file, int index, StandInSize size)
    : impl_(std::make_unique<Impl>()), file_(file), size_(size), ascii_(128),
      asciiReady_(128, false) {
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

std::shared_ptr<GlyphFace> GlyphFace::Load(const std::string& name, int height) {
  auto [file, index] = MatchFont(name);
  return std::shared_ptr<GlyphFace>(new GlyphFace(file, index, StandInFor(height)));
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
  MakeRuns(g);
  return g;
}

} // namespace text
