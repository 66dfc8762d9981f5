// The described faces as the canvas draws them: which file and strike a font gets, the widths of
// a few texts, which characters a face has, and the start-up check of the program's fonts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "application/fonts_in_use.h"
#include "platform/rtl/sysutils.h"
#include "platform/text/glyph_face.h"

namespace {

using text::CodePage;

// Strikes as the platform chooses them: the largest whose character height (negative heights)
// or cell height (positive ones) does not exceed the one asked for, else the smallest.
TEST(DescribedFaces, FilesStrikesAndWidths) {
  struct Case {
    const char* name;
    int height;
    CodePage page;
    const char* file;
    int ascent, cellHeight;
    const char* text;
    int width;
  } cases[] = {
      // The canvas's font, 8 points: digits 6 pixels, "-" 3, "*" 4, space 3.
      {"MS Sans Serif", -11, CodePage::Western, "sserife.fon", 11, 13, "0123456789", 60},
      {"MS Sans Serif", -11, CodePage::Western, "sserife.fon", 11, 13, "-* ", 10},
      // Letters are not digits: a face read without its character map shows "O" for "0".
      {"MS Sans Serif", -11, CodePage::Western, "sserife.fon", 11, 13, "OQ", 16},
      {"MS Sans Serif", -10, CodePage::Western, "sserife.fon", 11, 13, "Draw", 25},
      {"MS Sans Serif", -12, CodePage::Western, "sserife.fon", 11, 13, "0", 6},
      {"MS Sans Serif", -13, CodePage::Western, "sserife.fon", 13, 16, "0", 7},
      {"MS Sans Serif", -40, CodePage::Western, "sserife.fon", 16, 20, "0", 9},
      {"MS Sans Serif", 16, CodePage::Western, "sserife.fon", 13, 16, "0", 7},
      {"MS Sans Serif", 15, CodePage::Western, "sserife.fon", 11, 13, "0", 6},
      {"MS Sans Serif", -11, CodePage::CentralEuropean, "sserifee.fon", 11, 13, "\xB3", 4},
      {"Small Fonts", -9, CodePage::CentralEuropean, "smallee.fon", 9, 11, "Quavenor 2026", 63},
      {"Small Fonts", -9, CodePage::Western, "smalle.fon", 9, 11, "0", 5},
      // A scalable face's lines are the ones it gives for Windows.
      {"Symbol", -9, CodePage::Symbol, "symbol.ttf", 9, 11, "\xE3", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.height) + " " + c.text);
    auto face = text::GlyphFace::Open(c.name, c.height, c.page);
    EXPECT_EQ(face->File(), std::string("/usr/share/wine/fonts/") + c.file);
    EXPECT_EQ(face->Ascent(), c.ascent);
    EXPECT_EQ(face->CellHeight(), c.cellHeight);
    const std::u32string codes = text::DecodeText(c.text, c.page);
    EXPECT_EQ(face->FirstMissing(codes), std::nullopt);
    EXPECT_EQ(face->TextWidth(codes), c.width);
  }
}

// A name with no file of its own is matched by fontconfig, loaded at that first match, and sized
// as the platform sizes its stand-ins.
TEST(StandInFaces, FontconfigFindsAFaceForAnyOtherName) {
  auto face = text::GlyphFace::Open("DejaVu Sans", -11, CodePage::Western);
  EXPECT_NE(face->File().find("DejaVuSans"), std::string::npos) << face->File();
  EXPECT_EQ(face->Ascent(), text::StandInFor(-11).Ascent);
  EXPECT_EQ(face->CellHeight(), text::StandInFor(-11).CellHeight);
  const std::u32string digits = text::DecodeText("0123456789", CodePage::Western);
  EXPECT_EQ(face->FirstMissing(digits), std::nullopt);
  EXPECT_GT(face->TextWidth(digits), 0);
}

TEST(DescribedFaces, CharactersAFaceLacks) {
  struct Case {
    const char* name;
    CodePage page;
    std::u32string text;
    std::optional<char32_t> missing;
  } cases[] = {
      {"MS Sans Serif", CodePage::Western, U"-1\u0142", U'\u0142'}, // "ł" is not in 1252
      {"MS Sans Serif", CodePage::CentralEuropean, U"-1\u0142", std::nullopt},
      {"MS Sans Serif", CodePage::Western, U"\u0009", U'\u0009'}, // below the first glyph
      {"Symbol", CodePage::Symbol, U"\u00A9\uF030", std::nullopt},
      {"Symbol", CodePage::Symbol, U"\u00A90", U'0'}, // a Western "0"
  };
  for (const Case& c : cases)
    EXPECT_EQ(text::GlyphFace::Open(c.name, -9, c.page)->FirstMissing(c.text), c.missing) << c.name;
}

// The check that start-up makes, on fonts whose faces lack what is drawn in them.
TEST(FontsInUse, EveryFaceHoldsWhatIsDrawnInIt) {
  EXPECT_NO_THROW(application::CheckFontsInUse());
  vcl::TFont symbol;
  symbol.Name = "Symbol";
  symbol.Height = -9;
  vcl::TFont other; // a name with no file of its own: fontconfig picks a face
  other.Name = "Quavenor No Such Family";
  struct Case {
    vcl::TFont font;
    std::string text;
    const char* message;
  } cases[] = {
      {symbol, "Draw",
       "The font \"Symbol\" (/usr/share/wine/fonts/symbol.ttf) has no glyph "
       "for \"D\", which the program draws in it"},
      {other, "1\x81", "has no glyph for \"\\x81\""},
  };
  for (const Case& c : cases) {
    try {
      application::CheckFonts({{c.font, c.text}});
      ADD_FAILURE() << c.font.Name << " passed the check";
    } catch (const rtl::Exception& e) {
      EXPECT_NE(e.Message.find(c.message), std::string::npos) << e.Message;
    }
  }
}

// The fonts the canvas and both stored layouts name, each once, with what is drawn in it.
TEST(FontsInUse, CanvasAndLayoutFonts) {
  const std::vector<application::FontInUse> fonts = application::FontsInUse();
  ASSERT_EQ(fonts.size(), 4u);
  EXPECT_EQ(fonts[0].Font.Height, -11);
  // What labels may draw: the axes' digits, signs and spaces among them, no control character.
  EXPECT_EQ(fonts[0].Text.size(), 95u + 96u);
  for (char c : std::string("0123456789-* Az~\xB0\xD7\xFF"))
    EXPECT_NE(fonts[0].Text.find(c), std::string::npos) << int(std::uint8_t(c));
  for (char c : std::string("\t\x7F\x80\x9F"))
    EXPECT_EQ(fonts[0].Text.find(c), std::string::npos) << int(std::uint8_t(c));
  EXPECT_EQ(fonts[1].Font.Name, "MS Sans Serif");
  EXPECT_EQ(fonts[1].Font.Height, -10);
  EXPECT_EQ(fonts[1].Text, "DrawExit");
  EXPECT_EQ(fonts[2].Font.Name, "Symbol");
  EXPECT_EQ(fonts[2].Text, "\xE3");
  EXPECT_EQ(fonts[3].Font.Name, "Small Fonts");
  EXPECT_EQ(fonts[3].Font.Charset, vcl::TFontCharset::EASTEUROPE_CHARSET);
}

} // namespace
