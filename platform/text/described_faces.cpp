#include "platform/text/described_faces.h"

namespace text {

namespace {

const DescribedFace kFaces[] = {
    {"MS Sans Serif", CodePage::Western, "sserife.fon", "ms_sans_serif.ttf"},
    {"MS Sans Serif", CodePage::CentralEuropean, "sserifee.fon", "ms_sans_serif.ttf"},
    {"Small Fonts", CodePage::Western, "smalle.fon", "small_fonts.ttf"},
    {"Small Fonts", CodePage::CentralEuropean, "smallee.fon", "small_fonts.ttf"},
    // Its Macintosh character map numbers the glyphs by the symbol set's bytes; a toolkit that
    // reads the Unicode map would find another glyph for the copyright sign.
    {"Symbol", CodePage::Symbol, "symbol.ttf", nullptr},
};

} // namespace

std::span<const DescribedFace> DescribedFaces() {
  return kFaces;
}

const DescribedFace* FindDescribedFace(std::string_view name, CodePage page) {
  const DescribedFace* first = nullptr;
  for (const DescribedFace& face : kFaces) {
    if (face.Name != name) continue;
    if (face.Page == page) return &face;
    if (!first) first = &face;
  }
  return first;
}

std::string FacePath(const char* file) {
  return std::string(kFaceFolder) + "/" + file;
}

std::string MissingFaceMessage(const std::string& path, std::string_view fontName) {
  return FaceFileMessage(path, fontName,
                         "cannot be read: install the package " + std::string(kFacePackage));
}

std::string FaceFileMessage(const std::string& path, std::string_view fontName,
                            const std::string& what) {
  return "The font file " + path + " for \"" + std::string(fontName) + "\" " + what;
}

} // namespace text
