#include "platform/text/widget_copy.h"

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/rtl/sysutils.h"
#include "platform/text/face_file.h"
#include "platform/text/glyph_digest.h"
#include "platform/text/glyph_face.h"

namespace text {

namespace {

struct FaceCloser {
  void operator()(FT_FaceRec_* face) const { FT_Done_Face(face); }
};
using FacePtr = std::unique_ptr<FT_FaceRec_, FaceCloser>;

class FreeType {
public:
  FreeType() {
    if (FT_Init_FreeType(&library_) != 0) throw std::bad_alloc();
  }
  ~FreeType() { FT_Done_FreeType(library_); }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;

  // Face `index` of the file, or null where FreeType cannot read it.
  FacePtr Open(const std::string& path, std::string_view fontName, long index) const {
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = OpenFaceFile(path, fontName);
    FT_Face face = nullptr;
    const FT_Error error = FT_Open_Face(library_, &args, index, &face);
    if (error == FT_Err_Out_Of_Memory) throw std::bad_alloc();
    return FacePtr(error == 0 ? face : nullptr);
  }

private:
  FT_Library library_ = nullptr;
};

// The cell heights of the strikes in every face of the canvas's file.
std::vector<int> CellHeights(const FreeType& freeType, const DescribedFace& described) {
  const std::string path = FacePath(described.File);
  std::vector<int> heights;
  FacePtr first = freeType.Open(path, described.Name, 0);
  for (long index = 0; first && index < first->num_faces; ++index) {
    const FacePtr face = index == 0 ? nullptr : freeType.Open(path, described.Name, index);
    const FT_Face f = index == 0 ? first.get() : face.get();
    for (int s = 0; f && s < f->num_fixed_sizes; ++s)
      heights.push_back(f->available_sizes[s].height);
  }
  return heights;
}

using Ink = std::vector<std::pair<int, int>>;

// The pixels a glyph sets, placed from the pen position on the baseline: the copy's glyphs are
// cut to their ink where the canvas file's fill their cell.
Ink InkOf(const Glyph& g) {
  Ink ink;
  for (const GlyphRun& run : g.Runs)
    for (int x = run.X0; x < run.X1; ++x)
      ink.emplace_back(g.Left + x, g.Top - run.Row);
  return ink;
}

Ink InkOf(const FT_GlyphSlot slot) {
  Ink ink;
  const FT_Bitmap& bm = slot->bitmap;
  for (unsigned y = 0; y < bm.rows; ++y)
    for (unsigned x = 0; x < bm.width; ++x)
      if ((bm.buffer[y * bm.pitch + (x >> 3)] >> (7 - (x & 7))) & 1)
        ink.emplace_back(slot->bitmap_left + int(x), slot->bitmap_top - int(y));
  return ink;
}

// Whether the copy, at the cell height, draws what the canvas draws with its strike of that
// height: the same lines, and for each character the same advance and pixels, or no glyph.
bool DrawsLike(FT_Face copy, int cellHeight, GlyphFace& canvas, std::u32string_view characters) {
  int size = 0;
  while (size < copy->num_fixed_sizes && copy->available_sizes[size].height != cellHeight)
    ++size;
  if (size == copy->num_fixed_sizes || FT_Select_Size(copy, size) != 0) return false;
  const FT_Size_Metrics& m = copy->size->metrics;
  const int ascent = int((m.ascender + 63) >> 6);
  if (ascent != canvas.Ascent() || ascent + int((-m.descender + 63) >> 6) != canvas.CellHeight())
    return false;
  for (char32_t c : characters) {
    const FT_UInt index = FT_Get_Char_Index(copy, c);
    if ((index != 0) != canvas.Has(c)) return false;
    if (index == 0) continue;
    if (FT_Load_Glyph(copy, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0 ||
        copy->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
      return false;
    const Glyph& drawn = canvas.Get(c);
    if (int((copy->glyph->advance.x + 32) >> 6) != drawn.Advance ||
        InkOf(copy->glyph) != InkOf(drawn))
      return false;
  }
  return true;
}

} // namespace

void CheckWidgetCopy(const DescribedFace& described) {
  const std::string path = FacePath(described.WidgetCopy);
  const FreeType freeType;
  const FacePtr copy = freeType.Open(path, described.Name, 0);
  if (!copy)
    throw rtl::Exception(FaceFileMessage(path, described.Name,
                                         "is not a font file that can be read: reinstall the "
                                         "package " +
                                             std::string(kFacePackage)));
  const std::string family = copy->family_name ? copy->family_name : "";
  if (family != described.Name)
    throw rtl::Exception(FaceFileMessage(path, described.Name,
                                         "holds \"" + rtl::Printable(family) +
                                             "\" instead: reinstall the package " +
                                             std::string(kFacePackage)));
  const std::u32string characters = CodePageCharacters(described.Page);
  const bool unicode = FT_Select_Charmap(copy.get(), FT_ENCODING_UNICODE) == 0;
  for (int height : CellHeights(freeType, described)) {
    // A positive height asks for the strike of that cell height.
    auto canvas = GlyphFace::Open(described.Name, height, described.Page);
    if (!unicode || !DrawsLike(copy.get(), height, *canvas, characters))
      throw rtl::Exception(DamagedFaceMessage(path, described.Name));
  }
}

} // namespace text
