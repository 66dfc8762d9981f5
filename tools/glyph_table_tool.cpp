// quavenor-glyph-table OUT.cpp
// Renders, with the desktop's FreeType code, every glyph that the program's fonts (its canvas
// font and the fonts of its stored layouts) have for the characters a text can hold, and writes
// them as the tables of platform/text/glyph_table.h, for builds that have no FreeType.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "application/fonts_in_use.h"
#include "platform/rtl/sysutils.h"
#include "platform/text/code_page.h"
#include "platform/text/glyph_face.h"

namespace {

// Every character a text can hold: what the bytes from the space up stand for in each code page.
std::set<char32_t> CodePoints() {
  std::set<char32_t> codes;
  for (text::CodePage page :
       {text::CodePage::Western, text::CodePage::CentralEuropean, text::CodePage::Symbol})
    for (int byte = 0x20; byte <= 0xFF; ++byte)
      codes.insert(text::FromCodePage(std::uint8_t(byte), page));
  return codes;
}

const char* PageName(text::CodePage page) {
  switch (page) {
  case text::CodePage::Western:
    return "CodePage::Western";
  case text::CodePage::CentralEuropean:
    return "CodePage::CentralEuropean";
  case text::CodePage::Symbol:
    return "CodePage::Symbol";
  }
  return "";
}

// No face has a glyph here, so every face shows its missing-glyph sign.
constexpr char32_t kNoGlyph = 0x10FFFF;

class TableWriter {
public:
  explicit TableWriter(std::FILE* out) : out_(out) {}

  void Glyph(char32_t code, const text::Glyph& g) {
    std::fprintf(out_, "{0x%X, %d, %d, %d, %d, %d, %zu}", unsigned(code), g.Advance, g.Left, g.Top,
                 g.Width, g.Rows, bits_.size());
    bits_.insert(bits_.end(), g.Bits.begin(), g.Bits.end());
  }

  void Bits() {
    std::fprintf(out_, "const std::uint8_t kBakedBits[] = {");
    for (std::size_t i = 0; i < bits_.size(); i += 8) {
      unsigned byte = 0;
      for (std::size_t k = 0; k < 8; ++k)
        byte = byte << 1 | (i + k < bits_.size() ? bits_[i + k] : 0);
      std::fprintf(out_, "%s%u,", i % 256 == 0 ? "\n" : "", byte);
    }
    std::fprintf(out_, "0};\n");
  }

private:
  std::FILE* out_;
  std::vector<std::uint8_t> bits_;
};

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

void WriteTables(std::FILE* file) {
  const std::vector<application::FontInUse> fonts = application::FontsInUse();
  // Fonts drawn from the same strike of the same file share one face.
  std::map<std::tuple<std::string, int, int>, int> faceIndex;
  std::vector<std::shared_ptr<text::GlyphFace>> faces;
  std::vector<int> fontFace;
  for (const application::FontInUse& use : fonts) {
    auto face = text::GlyphFace::Open(use.Font.Name, use.Font.Height, use.Font.CodePage());
    const auto key = std::make_tuple(face->File(), face->Ascent(), face->CellHeight());
    auto [it, added] = faceIndex.emplace(key, int(faces.size()));
    if (added) faces.push_back(face);
    fontFace.push_back(it->second);
  }
  TableWriter writer(file);
  std::fprintf(file, "// Made by quavenor-glyph-table: glyphs rendered by FreeType.\n"
                     "#include \"platform/text/glyph_table.h\"\n\nnamespace text {\n\n");
  const std::set<char32_t> codes = CodePoints();
  std::vector<std::size_t> glyphCount;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    std::fprintf(file, "static const BakedGlyph kFace%zuGlyphs[] = {\n", f);
    std::size_t count = 0;
    for (char32_t c : codes) {
      if (!faces[f]->Has(c)) continue;
      writer.Glyph(c, faces[f]->Get(c));
      std::fprintf(file, ",\n");
      ++count;
    }
    std::fprintf(file, "};\n");
    glyphCount.push_back(count);
  }
  std::fprintf(file, "const BakedFace kBakedFaces[] = {\n");
  for (std::size_t f = 0; f < faces.size(); ++f) {
    std::fprintf(file, "{%s, %d, %d, kFace%zuGlyphs, %zu, ", Quoted(faces[f]->File()).c_str(),
                 faces[f]->Ascent(), faces[f]->CellHeight(), f, glyphCount[f]);
    writer.Glyph(kNoGlyph, faces[f]->Get(kNoGlyph));
    std::fprintf(file, "},\n");
  }
  std::fprintf(file, "};\nconst BakedFont kBakedFonts[] = {\n");
  for (std::size_t i = 0; i < fonts.size(); ++i)
    std::fprintf(file, "{%s, %d, %s, %d},\n", Quoted(fonts[i].Font.Name).c_str(),
                 fonts[i].Font.Height, PageName(fonts[i].Font.CodePage()), fontFace[i]);
  std::fprintf(file, "};\nconst int kBakedFontCount = %zu;\n\n", fonts.size());
  writer.Bits();
  std::fprintf(file, "\n} // namespace text\n");
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quavenor-glyph-table OUT.cpp\n");
    return 2;
  }
  const std::string out = argv[1], temporary = out + ".part";
  try {
    // A face that lacks a glyph the program draws is not baked.
    application::CheckFontsInUse();
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "quavenor-glyph-table: %s\n", rtl::Printable(e.Message).c_str());
    return 1;
  }
  std::FILE* file = std::fopen(temporary.c_str(), "w");
  if (!file) {
    std::fprintf(stderr, "quavenor-glyph-table: cannot write \"%s\"\n", temporary.c_str());
    return 2;
  }
  try {
    WriteTables(file);
  } catch (const rtl::Exception& e) {
    std::fclose(file);
    std::remove(temporary.c_str());
    std::fprintf(stderr, "quavenor-glyph-table: %s\n", rtl::Printable(e.Message).c_str());
    return 2;
  }
  if (std::fclose(file) != 0 || std::rename(temporary.c_str(), out.c_str()) != 0) {
    std::remove(temporary.c_str());
    std::fprintf(stderr, "quavenor-glyph-table: cannot write \"%s\"\n", out.c_str());
    return 2;
  }
  return 0;
}
