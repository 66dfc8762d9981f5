// Captions at the Windows API: the bytes read in the font's code page, as every widget set and
// the canvas read them, then UTF-16, or a symbol face's own codes.
#include <string>

#include <gtest/gtest.h>

#include "platform/vcl/controls.h"
#include "platform/win32/win32_peers.h"

namespace {

TEST(Win32Captions, ReadInTheFontsCodePage) {
  struct Case {
    const char* bytes;
    vcl::TFontCharset charset;
    std::wstring expected;
  } cases[] = {
      {"Draw 2026", vcl::TFontCharset::DEFAULT_CHARSET, L"Draw 2026"},
      {"\x80 caf\xE9", vcl::TFontCharset::ANSI_CHARSET, L"\u20AC caf\u00E9"},
      {"\xA3\xF0", vcl::TFontCharset::EASTEUROPE_CHARSET, L"\u0141\u0111"},
      // The copyright sign's byte too stays the face's own code.
      {"pq\xE3", vcl::TFontCharset::SYMBOL_CHARSET, L"\uF070\uF071\uF0E3"},
  };
  for (const Case& c : cases) {
    vcl::TStaticText text(nullptr);
    text.Font()->Charset = c.charset;
    text.SetCaption(c.bytes);
    EXPECT_EQ(win32ws::CaptionOf(text), c.expected) << c.bytes;
  }
}

} // namespace
