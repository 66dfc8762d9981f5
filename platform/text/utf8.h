// UTF-8, the encoding of the texts that come from outside the stored layouts: messages and
// labels in, captions out to a page.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// The character at text[i], which it passes; none for a byte that starts no well-formed UTF-8
// sequence (overlong forms, surrogates and values past U+10FFFF included).
std::optional<char32_t> NextUtf8Character(std::string_view text, std::size_t& i);

// The whole text; each byte that starts no well-formed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string EncodeUtf8(std::u32string_view text);

} // namespace text
