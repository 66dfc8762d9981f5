// A face file opened for FreeType: only a regular file, and without waiting. A FIFO or a device
// under a face's name would hold the open until a writer came, or give something that is no face.
#pragma once

#include <string>
#include <string_view>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace text {

// The file as a stream for FT_Open_Face (FT_OPEN_STREAM): FreeType closes it, which closes the
// file and frees the stream, whether the face is made or not. Throws rtl::Exception with a
// one-line message, naming the font, when the file cannot be opened or is not a regular file.
FT_Stream OpenFaceFile(const std::string& path, std::string_view fontName);

} // namespace text
