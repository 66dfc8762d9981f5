// Glyphs for the canvas: fontconfig picks the installed face that stands in for a font name,
// FreeType renders it without anti-aliasing. Where there is no FreeType (the browser), the same
// glyphs come from a table rendered beforehand by that code (glyph_table.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace text {

// The metrics the Windows fonts of the system's layouts had: at a character height of 11
// pixels ("MS Sans Serif", 8 points) the cell is 13 pixels with an 11-pixel ascent, digits are
// 6 pixels wide. The installed sans face is wider, so it is rendered at 9/11 of the height,
// which gives the same advances for digits, "-" and spaces.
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

class GlyphFace {
public:
  // The face for a font name and height (the platform's convention: negative is the character
  // height in pixels). Faces are shared; a glyph is rendered once and kept. Throws
  // rtl::Exception when no installed face can be found or opened.
  static std::shared_ptr<GlyphFace> Open(const std::string& name, int height);

  ~GlyphFace();
  GlyphFace(const GlyphFace&) = delete;
  GlyphFace& operator=(const GlyphFace&) = delete;

  int Ascent() const { return size_.Ascent; }
  int CellHeight() const { return size_.CellHeight; }
  // The font file the glyphs come from.
  const std::string& File() const { return file_; }

  const Glyph& Get(char32_t code);
  int TextWidth(std::u32string_view text);

private:
  GlyphFace(const std::string& file, int index, StandInSize size);
  // A new face, from FreeType or from the baked table; Open keeps it.
  static std::shared_ptr<GlyphFace> Load(const std::string& name, int height);
  Glyph Render(char32_t code);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string file_;
  StandInSize size_;
  std::vector<Glyph> ascii_;
  std::vector<bool> asciiReady_;
  std::unordered_map<char32_t, Glyph> others_;
};

} // namespace text
