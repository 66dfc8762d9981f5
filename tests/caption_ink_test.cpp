// Captions as the page draws them: the ink's unit squares cover exactly the pixels the canvas
// writes for the same text, bold adds each glyph again one pixel over, and a paragraph is broken
// at spaces into lines that fit.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "platform/text/caption_ink.h"
#include "platform/vcl/graphics.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels the path covers; it is made of "M x y h w v1 H x z" squares' rows.
Pixels Covered(const std::string& path) {
  Pixels pixels;
  std::istringstream in(path);
  char m, h, v, hh, z;
  int x, y, w, one, back;
  while (in >> m >> x >> y >> h >> w >> v >> one >> hh >> back >> z) {
    EXPECT_TRUE(m == 'M' && h == 'h' && v == 'v' && one == 1 && hh == 'H' && back == x && z == 'z')
        << path;
    for (int k = 0; k < w; ++k)
      EXPECT_TRUE(pixels.insert({x + k, y}).second) << "pixel " << x + k << "," << y << " twice";
  }
  EXPECT_TRUE(in.eof()) << path;
  return pixels;
}

// What the canvas writes for the text from the bitmap's top left corner, in the font.
Pixels Written(const vcl::TFont& font, const std::string& textBytes) {
  vcl::TBitmap bitmap;
  vcl::TCanvas& canvas = *bitmap.Canvas();
  *canvas.Font = font;
  canvas.Font->Color = vcl::clBlack;
  canvas.Brush->Color = vcl::clWhite;
  bitmap.SetSize(canvas.TextWidth(textBytes) + 1, 40);
  canvas.TextOut(0, 0, textBytes);
  Pixels pixels;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Pixel(x, y) == vcl::clBlack) pixels.insert({x, y});
  return pixels;
}

text::GlyphFace& FaceOf(const vcl::TFont& font) {
  return *text::GlyphFace::Open(font.Name, font.Height, font.CodePage());
}

vcl::TFont Font(const char* name, int height, vcl::TFontCharset charset) {
  vcl::TFont font;
  font.Name = name;
  font.Height = height;
  font.Charset = charset;
  return font;
}

// The control window's texts, each in its own font.
TEST(CaptionInk, ALineCoversThePixelsTheCanvasWrites) {
  const struct {
    vcl::TFont font;
    std::string text;
  } cases[] = {
      {Font("MS Sans Serif", -10, vcl::TFontCharset::DEFAULT_CHARSET), "Draw"},
      {Font("MS Sans Serif", -11, vcl::TFontCharset::DEFAULT_CHARSET), "Control Panel"},
      {Font("Small Fonts", -9, vcl::TFontCharset::EASTEUROPE_CHARSET), "Quavenor 2026"},
      {Font("Symbol", -9, vcl::TFontCharset::SYMBOL_CHARSET), "\xE3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font.Name + " " + c.text);
    text::GlyphFace& face = FaceOf(c.font);
    const std::u32string codes = text::DecodeText(c.text, c.font.CodePage());
    const text::Ink ink = text::LineInk(face, codes);
    EXPECT_EQ(ink.Width, face.TextWidth(codes));
    EXPECT_EQ(ink.Height, face.CellHeight());
    const Pixels written = Written(c.font, c.text);
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(Covered(ink.Path), written);
  }
}

TEST(CaptionInk, BoldDrawsEachGlyphAgainOnePixelOver) {
  const vcl::TFont font;
  text::GlyphFace& face = FaceOf(font);
  const text::Ink bold = text::LineInk(face, U"Hi", true);
  EXPECT_EQ(bold.Width, face.TextWidth(U"Hi") + 2);
  // The second glyph starts one pixel further than in the regular line.
  Pixels expected;
  for (const auto& [x, y] : Written(font, "H")) {
    expected.insert({x, y});
    expected.insert({x + 1, y});
  }
  for (const auto& [x, y] : Written(font, "i")) {
    const int at = face.Get(U'H').Advance + 1;
    expected.insert({at + x, y});
    expected.insert({at + x + 1, y});
  }
  EXPECT_EQ(Covered(bold.Path), expected);
}

// Each line of the paragraph, by its pixels: the rows of line k are those of the line's own ink
// moved down k cells.
TEST(CaptionInk, AParagraphBreaksAtSpacesIntoLinesThatFit) {
  const vcl::TFont font;
  text::GlyphFace& face = FaceOf(font);
  const int twoWords = face.TextWidth(U"aaa bbb");
  const struct {
    const char* name;
    std::u32string text;
    int maxWidth;
    std::vector<std::u32string> lines;
  } cases[] = {
      {"fits", U"aaa bbb", twoWords, {U"aaa bbb"}},
      {"breaks before the word that does not fit", U"aaa bbb ccc", twoWords, {U"aaa bbb", U"ccc"}},
      {"one pixel less", U"aaa bbb ccc", twoWords - 1, {U"aaa", U"bbb", U"ccc"}},
      {"a word wider than the line stands alone", U"aaaaaaaaaa b", 10, {U"aaaaaaaaaa", U"b"}},
      {"line breaks are kept", U"aaa\nbbb", 1000, {U"aaa", U"bbb"}},
      {"an empty line", U"aaa\n\nbbb", 1000, {U"aaa", U"", U"bbb"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const text::Ink paragraph = text::ParagraphInk(face, c.text, c.maxWidth);
    Pixels expected;
    int width = 0;
    for (std::size_t k = 0; k < c.lines.size(); ++k) {
      const text::Ink line = text::LineInk(face, c.lines[k]);
      width = std::max(width, line.Width);
      for (const auto& [x, y] : Covered(line.Path))
        expected.insert({x, y + int(k) * face.CellHeight()});
    }
    EXPECT_EQ(paragraph.Height, int(c.lines.size()) * face.CellHeight());
    EXPECT_EQ(paragraph.Width, width);
    EXPECT_EQ(Covered(paragraph.Path), expected);
  }
}

} // namespace
