// The texts a label may hold: what a caller writes (UTF-8) as the plot's font writes it (one
// byte a character in the font's code page).
#pragma once

#include <string>
#include <string_view>

#include "platform/text/code_page.h"

namespace plotting {

// Every character a label may draw in the plot's font, as bytes of its code page: the printable
// ASCII characters and the printable upper half of Windows-1252 (letters with accents, the
// degree sign, the middle dot, the multiplication sign...).
std::string LabelCharacters();

// The label's text in the code page. Throws rtl::Exception naming the first character that is
// not UTF-8 or that the label cannot draw (a control character, a character the page lacks).
std::string LabelBytes(std::string_view utf8, text::CodePage page);

} // namespace plotting
