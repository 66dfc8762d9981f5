#include "platform/text/glyph_face.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <new>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GASP_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include FT_WINFONTS_H

#include "platform/rtl/sysutils.h"
#include "platform/text/described_faces.h"
#include "platform/text/face_file.h"
#include "platform/text/fontconfig_match.h"

namespace text {

struct GlyphFace::Impl {
  FT_Face face = nullptr;
  std::optional<CodePage> page; // the glyphs are numbered by this code page; none: by Unicode
  FT_Int32 loadFlags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO;
  ~Impl() {
    if (face) FT_Done_Face(face);
  }
};

namespace {

// FreeType running out of memory is memory running out, whatever it was doing.
FT_Error CheckMemory(FT_Error error) {
  if (error == FT_Err_Out_Of_Memory) throw std::bad_alloc();
  return error;
}

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (CheckMemory(FT_Init_FreeType(&lib)) != 0)
      throw rtl::Exception("FreeType could not be initialised");
    return lib;
  }();
  return library;
}

// A height of 0 asks for the platform's default font, 8 points: 11 pixels.
int CharacterHeightAsked(int height) {
  return height == 0 ? -11 : height;
}

// One fixed size of a face: face FaceIndex of its file, size SizeIndex of that face.
struct Strike {
  long FaceIndex;
  int SizeIndex;
  int CharHeight; // the cell without its internal leading
  int CellHeight;
};

// The platform's choice: the largest strike whose character height (for a negative height) or
// cell height (for a positive one) does not exceed the one asked for, else the smallest.
const Strike& ChooseStrike(const std::vector<Strike>& strikes, int height) {
  auto measure = [height](const Strike& s) { return height < 0 ? s.CharHeight : s.CellHeight; };
  const int asked = std::abs(height);
  const Strike* best = nullptr;
  const Strike* smallest = &strikes.front();
  for (const Strike& s : strikes) {
    if (measure(s) < measure(*smallest)) smallest = &s;
    if (measure(s) <= asked && (!best || measure(s) > measure(*best))) best = &s;
  }
  return best ? *best : *smallest;
}

// The FreeType driver for a described face's file: with the driver named, a failure inside it
// (running out of memory above all) is reported as it is, not as a file no driver knows.
const char* DriverFor(const std::string& path) {
  return path.ends_with(".fon") ? "winfonts" : path.ends_with(".ttf") ? "truetype" : nullptr;
}

class FaceOpener {
public:
  FaceOpener(std::string path, std::string_view fontName, const char* driver = nullptr)
      : path_(std::move(path)), fontName_(fontName), driver_(driver) {}

  FT_Face Open(long index) const {
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = OpenFaceFile(path_, fontName_);
    if (driver_) {
      args.flags |= FT_OPEN_DRIVER;
      args.driver = FT_Get_Module(Library(), driver_);
    }
    FT_Face face = nullptr;
    const FT_Error error = CheckMemory(FT_Open_Face(Library(), &args, index, &face));
    if (error != 0) {
      // A driver reports an allocation that failed while it read the file as a format it does
      // not know: with memory that short, a megabyte cannot be had either.
      std::vector<char> probe;
      probe.reserve(std::size_t(1) << 20);
      Fail("is not a font file that can be read: reinstall the package " +
           std::string(kFacePackage));
    }
    return face;
  }
  const std::string& Path() const { return path_; }
  [[noreturn]] void Fail(const std::string& what) const {
    throw rtl::Exception("The font file " + path_ + " for \"" + std::string(fontName_) + "\" " +
                         what);
  }

private:
  std::string path_;
  std::string_view fontName_;
  const char* driver_;
};

// Every fixed size of every face in the file. A file's other faces are opened only to learn their
// sizes, so the list is kept: another height of the same font needs no second reading.
const std::vector<Strike>& StrikesOf(const FaceOpener& opener, FT_Face first) {
  static std::map<std::string, std::vector<Strike>> known;
  if (auto it = known.find(opener.Path()); it != known.end()) return it->second;
  std::vector<Strike> strikes;
  for (long index = 0; index < first->num_faces; ++index) {
    FT_Face face = index == 0 ? first : opener.Open(index);
    for (int s = 0; s < face->num_fixed_sizes; ++s) {
      const FT_Bitmap_Size& size = face->available_sizes[s];
      strikes.push_back({index, s, int((size.y_ppem + 32) >> 6), size.height});
    }
    if (face != first) FT_Done_Face(face);
  }
  return known.emplace(opener.Path(), std::move(strikes)).first->second;
}

// Sizes the face as the platform would for the height; the face may be replaced by another face
// of the same file that holds the chosen strike.
void SizeFace(const FaceOpener& opener, FT_Face& face, int height) {
  if (FT_IS_SCALABLE(face)) {
    FT_Size_RequestRec request{};
    request.type = height < 0 ? FT_SIZE_REQUEST_TYPE_NOMINAL : FT_SIZE_REQUEST_TYPE_CELL;
    request.height = FT_Long(std::abs(height)) << 6;
    if (CheckMemory(FT_Request_Size(face, &request)) != 0)
      opener.Fail("cannot be drawn at height " + std::to_string(height));
    return;
  }
  const std::vector<Strike>& strikes = StrikesOf(opener, face);
  if (strikes.empty()) opener.Fail("has no glyphs of any size");
  const Strike& chosen = ChooseStrike(strikes, height);
  if (chosen.FaceIndex != 0) {
    FT_Done_Face(face);
    face = nullptr;
    face = opener.Open(chosen.FaceIndex);
  }
  if (CheckMemory(FT_Select_Size(face, chosen.SizeIndex)) != 0)
    opener.Fail("cannot be drawn at its size " + std::to_string(chosen.CellHeight));
}

FT_CharMap FindCharMap(FT_Face face, FT_UShort platform, FT_UShort encoding) {
  for (int i = 0; i < face->num_charmaps; ++i)
    if (face->charmaps[i]->platform_id == platform && face->charmaps[i]->encoding_id == encoding)
      return face->charmaps[i];
  return nullptr;
}

// Selects the character map that numbers the glyphs and says by which code page, if any.
std::optional<CodePage> SelectCharMap(const FaceOpener& opener, FT_Face face, CodePage page) {
  FT_WinFNT_HeaderRec header;
  if (FT_Get_WinFNT_Header(face, &header) == 0) {
    // A bitmap font file has one map, by the bytes of its character set; FreeType leaves it
    // unselected, and without it a code would be taken for a glyph's index.
    if (face->num_charmaps != 1 || FT_Set_Charmap(face, face->charmaps[0]) != 0)
      opener.Fail("has no character map");
    return CodePageOfCharset(header.charset);
  }
  if (page == CodePage::Symbol) {
    constexpr FT_UShort kMacintosh = 1, kRoman = 0;
    FT_CharMap map = FindCharMap(face, kMacintosh, kRoman);
    if (!map || FT_Set_Charmap(face, map) != 0) opener.Fail("has no Macintosh character map");
    return page;
  }
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) opener.Fail("has no Unicode map");
  return std::nullopt;
}

// Where a face's lines lie. For a scalable face the platform takes the ascent and descent that
// the face gives for Windows, rounded at the size; the lines FreeType takes may be others (the
// Symbol face's put its baseline 2 pixels higher at height -9).
FaceMetrics MetricsOf(FT_Face face) {
  const FT_Size_Metrics& m = face->size->metrics;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (FT_IS_SCALABLE(face) && os2 && os2->version != 0xFFFF) {
    const int ascent = int((FT_MulFix(os2->usWinAscent, m.y_scale) + 32) >> 6);
    return {ascent, ascent + int((FT_MulFix(os2->usWinDescent, m.y_scale) + 32) >> 6)};
  }
  const int ascent = int((m.ascender + 63) >> 6);
  return {ascent, ascent + int((-m.descender + 63) >> 6)};
}

// How a scalable face's outlines are drawn at the size it is set to: fitted to the pixel grid
// only where the face's table of sizes asks for it, as the platform draws them. The Symbol face
// asks for it at no size: fitted, its copyright sign at height -9 runs together into a blob.
FT_Int32 LoadFlagsAtSize(FT_Face face) {
  constexpr FT_Int32 kMono = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO;
  if (!FT_IS_SCALABLE(face)) return kMono;
  const FT_Int gasp = FT_Get_Gasp(face, face->size->metrics.y_ppem);
  const bool unfitted = gasp != FT_GASP_NO_TABLE && !(gasp & FT_GASP_DO_GRIDFIT);
  return unfitted ? kMono | FT_LOAD_NO_HINTING : kMono;
}

} // namespace

void GlyphFace::ImplDeleter::operator()(Impl* impl) const {
  delete impl;
}

std::shared_ptr<GlyphFace> GlyphFace::Load(const std::string& name, int height, CodePage page) {
  ImplPtr impl(new Impl);
  if (const DescribedFace* described = FindDescribedFace(name, page)) {
    const std::string path = FacePath(described->File);
    const FaceOpener opener(path, name, DriverFor(path));
    impl->face = opener.Open(0);
    // Another face under the expected name would draw every text wrong without a word.
    const std::string family = impl->face->family_name ? impl->face->family_name : "";
    if (family != described->Name)
      opener.Fail("holds \"" + rtl::Printable(family) + "\" instead: reinstall the package " +
                  std::string(kFacePackage));
    SizeFace(opener, impl->face, CharacterHeightAsked(height));
    impl->loadFlags = LoadFlagsAtSize(impl->face);
    impl->page = SelectCharMap(opener, impl->face, described->Page);
    const FaceMetrics metrics = MetricsOf(impl->face);
    return std::shared_ptr<GlyphFace>(new GlyphFace(std::move(impl), path, metrics));
  }
  auto [file, index] = MatchFont(name);
  const FaceOpener opener(file, name);
  impl->face = opener.Open(index);
  const StandInSize size = StandInFor(height);
  if (CheckMemory(FT_Set_Pixel_Sizes(impl->face, 0, size.PixelSize)) != 0)
    opener.Fail("cannot be drawn at " + std::to_string(size.PixelSize) + " pixels");
  return std::shared_ptr<GlyphFace>(
      new GlyphFace(std::move(impl), file, {size.Ascent, size.CellHeight}));
}

namespace {
// The glyph index for a character; 0, the face's missing-glyph sign, where it has none.
FT_UInt GlyphIndex(FT_Face face, const std::optional<CodePage>& page, char32_t code) {
  if (!page) return FT_Get_Char_Index(face, code);
  const std::optional<std::uint8_t> byte = ToCodePage(code, *page);
  return byte ? FT_Get_Char_Index(face, *byte) : 0;
}
} // namespace

bool GlyphFace::Has(char32_t code) const {
  return GlyphIndex(impl_->face, impl_->page, code) != 0;
}

Glyph GlyphFace::Render(char32_t code) {
  FT_Face face = impl_->face;
  Glyph g;
  const FT_UInt index = GlyphIndex(face, impl_->page, code);
  if (CheckMemory(FT_Load_Glyph(face, index, impl_->loadFlags)) != 0) return g;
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
