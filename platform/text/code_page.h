// Text as the platform stores it: one byte per character, read in the code page that the font's
// character set names. Captions and canvas texts are decoded here, once, to Unicode; a face
// whose glyphs are numbered by a code page maps Unicode back with FromCodePage's inverse.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

enum class CodePage : std::uint8_t {
  Western,         // Windows-1252
  CentralEuropean, // Windows-1250
  Symbol,          // the bytes of a symbol face
};

// The code page of a font character set, by the platform's number for it (0 ANSI, 1 default,
// 2 symbol, 238 East European); any other set reads as Western.
CodePage CodePageOfCharset(std::uint8_t charset);

// The character a byte stands for. Bytes the page leaves undefined become the C1 control
// characters of the same value, as the platform's conversion does. In the symbol page, 0xE3 is
// the copyright sign and every other byte the private-use character 0xF000 + byte that symbol
// faces list their glyphs under.
char32_t FromCodePage(std::uint8_t byte, CodePage page);

// The byte that stands for a character in the page; none when the page cannot write it.
std::optional<std::uint8_t> ToCodePage(char32_t code, CodePage page);

// A whole text, byte by byte.
std::u32string DecodeText(std::string_view text, CodePage page);

} // namespace text
