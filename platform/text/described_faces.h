// The faces that the system's font names stand for: Wine's free bitmap fonts (Debian's
// fonts-wine), which have the metrics and glyphs of the fonts the layouts name. Debian keeps
// them out of fontconfig's folders, so they are opened by path.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/text/code_page.h"

namespace text {

inline constexpr std::string_view kFaceFolder = "/usr/share/wine/fonts";
inline constexpr std::string_view kFacePackage = "fonts-wine";

struct DescribedFace {
  const char* Name;       // the font name a layout or canvas gives
  CodePage Page;          // the code page the file's glyphs are numbered by
  const char* File;       // in kFaceFolder: the strikes the canvas draws with
  const char* WidgetCopy; // the same glyphs as bitmap-only TrueType, for widget toolkits; or null
};

// Every face, in a fixed order.
std::span<const DescribedFace> DescribedFaces();

// The face for a font name and the code page of its character set: the file for that page, else
// the name's first; null for a name that has no file here.
const DescribedFace* FindDescribedFace(std::string_view name, CodePage page);

// The full path of a file in kFaceFolder.
std::string FacePath(const char* file);

// The one-line message for a face file that cannot be read, naming the package that brings it.
std::string MissingFaceMessage(const std::string& path, std::string_view fontName);

// "The font file PATH for "NAME" " followed by what is wrong with it.
std::string FaceFileMessage(const std::string& path, std::string_view fontName,
                            const std::string& what);

} // namespace text
