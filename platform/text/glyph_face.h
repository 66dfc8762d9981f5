// Glyphs for the canvas. A font name the system describes is drawn in its face from
// described_faces.h, opened by path, at the strike the platform would choose; any other name in
// the face fontconfig picks for it. FreeType renders without anti-aliasing. Where there is no
// FreeType (the browser), the same glyphs come from a table rendered beforehand (glyph_table.h).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/text/code_page.h"

namespace text {

// The size fontconfig's faces are drawn at, with the metrics of the system's fonts: at a
// character height of 11 pixels ("MS Sans Serif", 8 points) the cell is 13 pixels with an
// 11-pixel ascent, digits are 6 pixels wide. A sans face is wider, so it is rendered at 9/11 of
// the height, which gives the same advances for digits, "-" and spaces.
struct StandInSize {
  int PixelSize;
  int Ascent;
  int CellHeight;
};
StandInSize StandInFor(int fontHeight);

// A horizontal run of set pixels in a glyph: columns X0..X1-1 of row Row.
struct GlyphRun {
  int Row, X0, X1;
};

// One rendered glyph: Bits holds one byte (0 or 1) per pixel, Width x Rows, row by row, and
// Runs the same pixels as runs; Left and Top place it relative to the pen position on the
// baseline.
struct Glyph {
  int Advance = 0;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Rows = 0;
  std::vector<std::uint8_t> Bits;
  std::vector<GlyphRun> Runs;
};

// Fills g.Runs from g.Bits.
void MakeRuns(Glyph& g);

// Where a face's lines lie: the baseline Ascent rows below the top of a CellHeight-row cell.
struct FaceMetrics {
  int Ascent;
  int CellHeight;
};

class GlyphFace {
public:
  // The face for a font name, height (the platform's convention: negative is the character
  // height in pixels, positive the cell height) and the code page of the font's character set.
  // Faces are shared; a glyph is rendered once and kept. Throws rtl::Exception with a one-line
  // message when the face cannot be found or opened.
  static std::shared_ptr<GlyphFace> Open(const std::string& name, int height, CodePage page);

  ~GlyphFace();
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;

  int Ascent() const { return metrics_.Ascent; }
  int CellHeight() const { return metrics_.CellHeight; }
  // The font file the glyphs come from.
  const std::string& File() const { return file_; }

  // The glyph for a character; the face's sign for a missing glyph where it has none.
  const Glyph& Get(char32_t code);
  int TextWidth(std::u32string_view text);
  bool Has(char32_t code) const;
  // The first of the characters that the face has no glyph for.
  std::optional<char32_t> FirstMissing(std::u32string_view text) const;

private:
  // Each source of glyphs, FreeType's (glyph_face.cpp) or the baked table's
  // (glyph_face_baked.cpp), defines its own Impl and how one goes; the rest is shared.
  struct Impl;
  struct ImplDeleter {
    void operator()(Impl* impl) const;
  };
  using ImplPtr = std::unique_ptr<Impl, ImplDeleter>;
  GlyphFace(ImplPtr impl, std::string file, FaceMetrics metrics);
  // A new face, from FreeType or from the baked table; Open keeps it.
  static std::shared_ptr<GlyphFace> Load(const std::string& name, int height, CodePage page);
  Glyph Render(char32_t code);

  ImplPtr impl_;
  std::string file_;
  FaceMetrics metrics_;
  std::vector<Glyph> ascii_;
  std::vector<bool> asciiReady_;
  std::unordered_map<char32_t, Glyph> others_;
};

// Writes the text with the pen starting at x on the baseline: calls ink(row, x0, x1) for each run
// of the glyphs' pixels, columns x0..x1-1 of that row, and returns where the pen ends.
template <class Ink>
std::int64_t WriteText(GlyphFace& face, std::u32string_view text, std::int64_t x,
                       std::int64_t baseline, Ink ink) {
  for (char32_t c : text) {
    const Glyph& g = face.Get(c);
    const std::int64_t gx = x + g.Left, gy = baseline - g.Top;
    for (const GlyphRun& run : g.Runs)
      ink(gy + run.Row, gx + run.X0, gx + run.X1);
    x += g.Advance;
  }
  return x;
}

} // namespace text
