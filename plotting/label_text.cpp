#include "plotting/label_text.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/rtl/sysutils.h"

namespace plotting {

namespace {

bool Drawable(std::uint8_t byte) {
  return (byte >= 0x20 && byte <= 0x7E) || byte >= 0xA0;
}

// The character at text[i], which it passes; none for a byte that starts no well-formed UTF-8
// sequence (overlong forms, surrogates and values past U+10FFFF included).
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& i) {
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
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
  i += std::size_t(length);
  return code;
}

std::string Named(char32_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", unsigned(code));
  return name;
}

} // namespace

std::string LabelCharacters() {
  std::string bytes;
  for (int b = 0; b < 256; ++b)
    if (Drawable(std::uint8_t(b))) bytes += char(b);
  return bytes;
}

std::string LabelBytes(std::string_view utf8, text::CodePage page) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t at = i;
    const std::optional<char32_t> code = NextCharacter(utf8, i);
    if (!code)
      throw rtl::Exception("Label: the text is not UTF-8 (byte " + std::to_string(at + 1) + ")");
    const std::optional<std::uint8_t> byte = text::ToCodePage(*code, page);
    if (!byte || !Drawable(*byte))
      throw rtl::Exception("Label: the plot's font cannot draw " + Named(*code) + " (character " +
                           std::to_string(bytes.size() + 1) + " of the text)");
    bytes += char(*byte);
  }
  return bytes;
}

} // namespace plotting
