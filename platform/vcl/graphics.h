// Colours, pens, brushes, fonts, the 24-bit in-memory bitmap and its canvas.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/vcl/classes.h"

namespace text {
class GlyphFace;
}

namespace vcl {

// A colour value: red in the low byte, then green, then blue. Values with the top bit set name
// a system colour, resolved by ColorToRGB.
using TColor = std::uint32_t;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor(r) | TColor(g) << 8 | TColor(b) << 16;
}

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;
constexpr TColor clWindow = 0x80000005;

// The plain colour value of a colour, system colours resolved.
TColor ColorToRGB(TColor color);

class TPen {
public:
  TColor Color = clBlack;
  int Width = 1; // 1 or 2 pixels
};

// Brushes are always solid here: setting a colour is all it takes to fill with it.
class TBrush {
public:
  TColor Color = clWhite;
};

enum class TFontCharset : std::uint8_t {
  ANSI_CHARSET = 0,
  DEFAULT_CHARSET = 1,
  SYMBOL_CHARSET = 2,
  EASTEUROPE_CHARSET = 238,
};

// The font of a control, or of a stored layout, that names no other: the system's dialog font.
struct TDefaultFont {
  static constexpr const char* Name = "MS Sans Serif";
  static constexpr int Height = -11;
  static constexpr TColor Color = clWindowText;
  static constexpr TFontCharset Charset = TFontCharset::DEFAULT_CHARSET;
};

class TFont {
public:
  std::string Name = TDefaultFont::Name;
  int Height = TDefaultFont::Height; // negative: character height in pixels; positive: cell height
  TColor Color = TDefaultFont::Color;
  TFontCharset Charset = TDefaultFont::Charset;

  // The code page the font's texts are written in.
  text::CodePage CodePage() const { return text::CodePageOfCharset(std::uint8_t(Charset)); }

  bool SameFace(const TFont& other) const {
    return Name == other.Name && Height == other.Height && Charset == other.Charset;
  }
};

// Values in the order of the platform's pixel-format enumeration: pf24bit is 6.
enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };

class TBitmap;

class TCanvas {
public:
  explicit TCanvas(TBitmap& bitmap);
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  const std::unique_ptr<TPen> Pen = std::make_unique<TPen>();
  const std::unique_ptr<TBrush> Brush = std::make_unique<TBrush>();
  const std::unique_ptr<TFont> Font = std::make_unique<TFont>();

  // The current position. The program only moves it; the suites and the fuzz target read it, as
  // a call's effect on where the next line starts (and a refused call's leaving it) is otherwise
  // seen only through the pixels of a further line.
  TPoint PenPos() const { return penPos_; }

  // Makes (x, y) the current position; paints nothing.
  void MoveTo(int x, int y);
  // Paints with the pen from the current position up to, not including, (x, y) (a two-pixel
  // pen paints its end cap too), then makes (x, y) the current position.
  void LineTo(int x, int y);
  // Outline with the pen through columns x1 and x2-1 and rows y1 and y2-1, inside with the brush.
  void Rectangle(int x1, int y1, int x2, int y2);
  // An opaque box of the brush colour with the text's top-left at (x, y), the glyphs in the font
  // colour; the current position moves to (x + text width, y).
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text);

private:
  text::GlyphFace& Face();
  int CheckedPenWidth() const;

  TBitmap& bitmap_;
  TPoint penPos_;
  std::shared_ptr<text::GlyphFace> face_;
  TFont faceFont_;
};

// A device-independent bitmap in memory, 8 bits for each of blue, green and red; pixel (0, 0) is
// the top-left one. A new bitmap is empty (0 x 0) and white when it grows.
class TBitmap {
public:
  TBitmap();
  ~TBitmap();
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetWidth(int width);
  void SetHeight(int height);
  void SetSize(int width, int height);

  TPixelFormat PixelFormat() const { return pixelFormat_; }
  void SetPixelFormat(TPixelFormat format);

  TCanvas* Canvas() { return canvas_.get(); }

  // Bytes per row: three per pixel, padded to a multiple of four as in a device-independent
  // bitmap.
  int Stride() const { return stride_; }
  const std::uint8_t* ScanLine(int y) const { return pixels_.data() + std::size_t(y) * stride_; }
  // The colour value of a pixel; 0xFFFFFFFF, which is no colour, outside the bitmap.
  TColor Pixel(int x, int y) const;
  // Paints columns x0..x1-1 of row y, all inside the bitmap, in a plain colour value.
  void FillSpan(int y, int x0, int x1, TColor color) {
    const std::uint8_t b = color >> 16 & 0xFF, g = color >> 8 & 0xFF, r = color & 0xFF;
    std::uint8_t* p = pixels_.data() + std::size_t(y) * stride_ + std::size_t(x0) * 3;
    std::uint8_t* const end = p + std::size_t(x1 - x0) * 3;
    if (b == g && g == r) { // white, black and greys: one byte value throughout
      std::memset(p, b, std::size_t(end - p));
      return;
    }
    for (; p != end; p += 3) {
      p[0] = b;
      p[1] = g;
      p[2] = r;
    }
  }

  // Called after every change of size or content.
  std::function<void()> OnChange;
  void Changed() const {
    if (OnChange) OnChange();
  }

private:
  void Resize(int width, int height);

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  TPixelFormat pixelFormat_ = TPixelFormat::pfDevice;
  std::vector<std::uint8_t> pixels_;
  std::unique_ptr<TCanvas> canvas_;
};

} // namespace vcl
