// Texts in the code page of their font's character set: captions and canvas texts alike.
#include <gtest/gtest.h>

#include "platform/text/code_page.h"
#include "platform/vcl/graphics.h"

namespace {

using text::CodePage;

TEST(CodePage, CharsetNamesItsPage) {
  struct Case {
    vcl::TFontCharset charset;
    CodePage page;
  } cases[] = {
      {vcl::TFontCharset::ANSI_CHARSET, CodePage::Western},
      {vcl::TFontCharset::DEFAULT_CHARSET, CodePage::Western},
      {vcl::TFontCharset::SYMBOL_CHARSET, CodePage::Symbol},
      {vcl::TFontCharset::EASTEUROPE_CHARSET, CodePage::CentralEuropean},
  };
  for (const Case& c : cases) {
    vcl::TFont font;
    font.Charset = c.charset;
    EXPECT_EQ(font.CodePage(), c.page) << int(c.charset);
  }
  EXPECT_EQ(text::CodePageOfCharset(204), CodePage::Western) << "a set with no page of its own";
}

TEST(CodePage, BytesDecodeToTheirCharacters) {
  struct Case {
    const char* bytes;
    CodePage page;
    std::u32string expected;
  } cases[] = {
      {"Draw 2026", CodePage::Western, U"Draw 2026"},
      {"\x80\x8A\x9F\xE9", CodePage::Western, U"\u20AC\u0160\u0178\u00E9"},
      {"\x8A\xB9\xE6\xF0\xFF", CodePage::CentralEuropean, U"\u0160\u0105\u0107\u0111\u02D9"},
      {"\xA3\xB3", CodePage::CentralEuropean, U"\u0141\u0142"},
      // Undefined bytes become the C1 controls of the same value.
      {"\x81\x8D", CodePage::Western, U"\u0081\u008D"},
      {"\x83\x98", CodePage::CentralEuropean, U"\u0083\u0098"},
      // One byte is one character: 0xE3 does not start a UTF-8 sequence.
      {"\xE3", CodePage::Symbol, U"\u00A9"},
      {"\xE3\x39", CodePage::Symbol, U"\u00A9\uF039"},
      {"\xC3\xA9", CodePage::Western, U"\u00C3\u00A9"},
      {"", CodePage::Western, U""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text::DecodeText(c.bytes, c.page), c.expected) << c.bytes;
}

// Each page names every byte differently, so a face numbered by a page finds each glyph again.
TEST(CodePage, EveryByteComesBack) {
  for (CodePage page : {CodePage::Western, CodePage::CentralEuropean, CodePage::Symbol})
    for (int byte = 0; byte <= 0xFF; ++byte) {
      const char32_t code = text::FromCodePage(std::uint8_t(byte), page);
      EXPECT_EQ(text::ToCodePage(code, page), std::optional<std::uint8_t>(byte))
          << "page " << int(page) << " byte " << byte;
    }
}

TEST(CodePage, CharactersAPageCannotWrite) {
  EXPECT_EQ(text::ToCodePage(U'\u0142', CodePage::Western), std::nullopt);
  EXPECT_EQ(text::ToCodePage(U'\u00C3', CodePage::CentralEuropean), std::nullopt);
  EXPECT_EQ(text::ToCodePage(U'A', CodePage::Symbol), std::nullopt);
  EXPECT_EQ(text::ToCodePage(U'\U0001F600', CodePage::Western), std::nullopt);
}

} // namespace
