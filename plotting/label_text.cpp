/*
 * Turns a label's UTF-8 text into code page bytes, one character at a time. Decoding, conversion
 * and the Drawable test must all succeed, or an exception ends the work and no partial text is
 * returned.
 */
#include "plotting/label_text.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "platform/rtl/sysutils.h"
#include "platform/text/utf8.h"

namespace plotting {

namespace {

bool Drawable(std::uint8_t byte) {
  // Leaves out 0x7F to 0x9F, so a character the page holds there is refused too.
  return (byte >= 0x20 && byte <= 0x7E) || byte >= 0xA0;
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
    const std::optional<char32_t> code = text::NextUtf8Character(utf8, i);
    if (!code)
      throw rtl::Exception("Label: the text is not UTF-8 (byte " + std::to_string(at + 1) + ")");
    const std::optional<std::uint8_t> byte = text::ToCodePage(*code, page);
    // Each accepted character added one byte, so the size counts characters: in "a°€" a refused
    // "€" is character 3, though it starts at UTF-8 byte 4.
    if (!byte || !Drawable(*byte))
      throw rtl::Exception("Label: the plot's font cannot draw " + Named(*code) + " (character " +
                           std::to_string(bytes.size() + 1) + " of the text)");
    bytes += char(*byte);
  }
  return bytes;
}

} // namespace plotting
