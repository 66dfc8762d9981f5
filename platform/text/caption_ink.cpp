#include "platform/text/caption_ink.h"

#include <algorithm>
#include <vector>

namespace text {

namespace {

void AddRun(std::string& path, std::int64_t row, std::int64_t x0, std::int64_t x1) {
  const std::string x = std::to_string(x0);
  path += "M" + x + " " + std::to_string(row) + "h" + std::to_string(x1 - x0) + "v1H" + x + "z";
}

// Writes a line with its cell's top at y; returns the width it took.
int WriteLine(GlyphFace& face, std::u32string_view line, std::int64_t y, bool bold,
              std::string& path) {
  const int extra = bold ? 1 : 0;
  auto ink = [&](std::int64_t row, std::int64_t x0, std::int64_t x1) {
    AddRun(path, row, x0, x1 + extra);
  };
  std::int64_t x = 0;
  for (char32_t c : line)
    x = WriteText(face, std::u32string_view(&c, 1), x, y + face.Ascent(), ink) + extra;
  return int(x);
}

// The paragraph's lines: each of its own lines, broken before the word that would not fit.
std::vector<std::u32string_view> BreakLines(GlyphFace& face, std::u32string_view text,
                                            int maxWidth) {
  std::vector<std::u32string_view> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(U'\n', start), text.size());
    std::u32string_view rest = text.substr(start, end - start);
    while (face.TextWidth(rest) > maxWidth) {
      // The last space before which the line fits, or else the first one.
      std::size_t cut = std::u32string_view::npos;
      for (std::size_t space = rest.find(U' '); space != std::u32string_view::npos;
           space = rest.find(U' ', space + 1)) {
        if (cut != std::u32string_view::npos && face.TextWidth(rest.substr(0, space)) > maxWidth)
          break;
        cut = space;
      }
      if (cut == std::u32string_view::npos) break;
      lines.push_back(rest.substr(0, cut));
      rest.remove_prefix(cut + 1);
    }
    lines.push_back(rest);
    start = end + 1;
  }
  return lines;
}

} // namespace

Ink LineInk(GlyphFace& face, std::u32string_view text, bool bold) {
  Ink ink;
  ink.Width = WriteLine(face, text, 0, bold, ink.Path);
  ink.Height = face.CellHeight();
  return ink;
}

Ink ParagraphInk(GlyphFace& face, std::u32string_view text, int maxWidth) {
  Ink ink;
  std::int64_t y = 0;
  for (std::u32string_view line : BreakLines(face, text, maxWidth)) {
    ink.Width = std::max(ink.Width, WriteLine(face, line, y, false, ink.Path));
    y += face.CellHeight();
  }
  ink.Height = int(y);
  return ink;
}

} // namespace text
