// quavenor-glyph-table OUT.cpp NAME:HEIGHT...
// Renders, with the desktop's fontconfig and FreeType code, every glyph a caption or the canvas
// can show in the given fonts and writes them as the tables of platform/text/glyph_table.h, for
// builds that have no FreeType.
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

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

struct FontArg {
  std::string Name;
  int Height;
};

bool ParseFont(const std::string& arg, FontArg& font) {
  const auto colon = arg.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  try {
    std::size_t used = 0;
    font.Height = std::stoi(arg.substr(colon + 1), &used);
    if (used != arg.size() - colon - 1) return false;
  } catch (const std::exception&) {
    return false;
  }
  font.Name = arg.substr(0, colon);
  return true;
}

std::string Quoted(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: quavenor-glyph-table OUT.cpp NAME:HEIGHT...\n");
    return 2;
  }
  std::vector<FontArg> fonts;
  for (int i = 2; i < argc; ++i) {
    FontArg font;
    if (!ParseFont(argv[i], font)) {
      std::fprintf(stderr, "quavenor-glyph-table: \"%s\" is not NAME:HEIGHT\n", argv[i]);
      return 2;
    }
    fonts.push_back(font);
  }
  const std::string out = argv[1], temporary = out + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "w");
  if (!file) {
    std::fprintf(stderr, "quavenor-glyph-table: cannot write \"%s\"\n", temporary.c_str());
    return 2;
  }
  try {
    // Fonts that fontconfig gives the same file at the same size share one face.
    std::map<std::pair<std::string, int>, int> faceIndex;
    std::vector<std::shared_ptr<text::GlyphFace>> faces;
    std::vector<int> fontFace;
    for (const FontArg& font : fonts) {
      auto face = text::GlyphFace::Open(font.Name, font.Height);
      const auto key = std::make_pair(face->File(), text::StandInFor(font.Height).PixelSize);
      auto [it, added] = faceIndex.emplace(key, int(faces.size()));
      if (added) faces.push_back(face);
      fontFace.push_back(it->second);
    }
    TableWriter writer(file);
    std::fprintf(file, "// Made by quavenor-glyph-table: glyphs rendered by FreeType.\n"
                       "#include \"platform/text/glyph_table.h\"\n\nnamespace text {\n\n");
    const std::set<char32_t> codes = CodePoints();
    for (std::size_t f = 0; f < faces.size(); ++f) {
      std::fprintf(file, "static const BakedGlyph kFace%zuGlyphs[] = {\n", f);
      for (char32_t c : codes) {
        writer.Glyph(c, faces[f]->Get(c));
        std::fprintf(file, ",\n");
      }
      std::fprintf(file, "};\n");
    }
    std::fprintf(file, "const BakedFace kBakedFaces[] = {\n");
    for (std::size_t f = 0; f < faces.size(); ++f) {
      std::fprintf(file, "{%s, kFace%zuGlyphs, %zu, ", Quoted(faces[f]->File()).c_str(), f,
                   codes.size());
      writer.Glyph(kNoGlyph, faces[f]->Get(kNoGlyph));
      std::fprintf(file, "},\n");
    }
    std::fprintf(file, "};\nconst BakedFont kBakedFonts[] = {\n");
    for (std::size_t i = 0; i < fonts.size(); ++i)
      std::fprintf(file, "{%s, %d, %d},\n", Quoted(fonts[i].Name).c_str(), fonts[i].Height,
                   fontFace[i]);
    std::fprintf(file, "};\nconst int kBakedFontCount = %zu;\n\n", fonts.size());
    writer.Bits();
    std::fprintf(file, "\n} // namespace text\n");
  } catch (const rtl::Exception& e) {
    std::fclose(file);
    std::remove(temporary.c_str());
    std::fprintf(stderr, "quavenor-glyph-table: %s\n", e.Message.c_str());
    return 2;
  }
  if (std::fclose(file) != 0 || std::rename(temporary.c_str(), out.c_str()) != 0) {
    std::remove(temporary.c_str());
    std::fprintf(stderr, "quavenor-glyph-table: cannot write \"%s\"\n", out.c_str());
    return 2;
  }
  return 0;
}
