/*
 * Converts between UTF-8 bytes and code points. Decoding goes one character at a time through a
 * strict reader that leaves the position alone on failure, so the whole-text loop decides how to
 * go on.
 */
#include "platform/text/utf8.h"

#include <cstdint>

namespace text {

// Needs i < text.size(), as the lead byte is read unchecked. For C3 A9 the lead gives 3, and 3 <<
// 6 | 0x29 is U+00E9.
std::optional<char32_t> NextUtf8Character(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return std::uint8_t(text[k]); };
  const std::uint8_t lead = byte(i);
  int length = 0;
  char32_t code = 0, least = 0;
  if (lead < 0x80) {
    ++i;
    return lead;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (text.size() - i < std::size_t(length)) return std::nullopt;
  for (int k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte(i + k) & 0x3F);
  }
  // Needs the whole value: E0 80 80 has well-formed bytes but decodes to 0, below the least of
  // 0x800, and F4 90 80 80 gives 0x110000.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  i += std::size_t(length);
  return code;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    if (const std::optional<char32_t> code = NextUtf8Character(text, i)) {
      out += *code;
    } else {
      out += U'\uFFFD';
      // One byte only, so a good character after a broken sequence survives: E2 82 41 reads as two
      // U+FFFD and then "A".
      ++i;
    }
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | c >> 6);
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | c >> 12);
      out += char(0x80 | (c >> 6 & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | c >> 18);
      out += char(0x80 | (c >> 12 & 0x3F));
      out += char(0x80 | (c >> 6 & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

} // namespace text
