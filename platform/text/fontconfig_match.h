// Faces for font names that have no file of their own: fontconfig chooses one.
#pragma once

#include <string>
#include <utility>

namespace text {

// The file and face index that fontconfig matches for a family name. Throws rtl::Exception when
// it finds none.
std::pair<std::string, int> MatchFont(const std::string& name);

} // namespace text
