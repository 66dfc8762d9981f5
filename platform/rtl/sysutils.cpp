/*
 * Formats integers in decimal and escapes bytes outside printable ASCII.
 */
#include "platform/rtl/sysutils.h"

namespace rtl {

std::string IntToStr(std::int32_t value) {
  return std::to_string(value);
}

std::string Printable(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  // Unsigned keeps c >> 4 within 0 to 15: 0xE9 gives \xE9.
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

} // namespace rtl
