// MoveTo, LineTo, Rectangle and TextOut at arbitrary 32-bit coordinates, on bitmaps from one
// pixel to sizes at the 32-bit extremes reached through every way to set one, with pens of any
// width, colours of any value, fonts of any name, height and character set, UTF-8 and Symbol text,
// and pixel formats. Each call must paint exactly the pixels of the same figure without clipping
// (the reference decides each pixel on its own from the rules, slowly, with no clipping at all),
// and a call that raises must raise the library's error, paint nothing and leave the pen.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/rtl/sysutils.h"
#include "platform/text/glyph_face.h"
#include "platform/vcl/graphics.h"

namespace {

using Wide = __int128;

Wide FloorDiv(Wide n, Wide d) {
  return n / d - (n % d != 0 && n < 0);
}
Wide CeilDiv(Wide n, Wide d) {
  return -FloorDiv(-n, d);
}

// The one-pixel rule: one pixel per step along the major axis, start included, end excluded;
// the other coordinate rounded to nearest with an exact half going to the smaller one.
bool OnThinLine(Wide x0, Wide y0, Wide x1, Wide y1, Wide x, Wide y) {
  const Wide dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const Wide dMaj = xMajor ? dx : dy, dMin = xMajor ? dy : dx;
  const Wide n = dMaj < 0 ? -dMaj : dMaj;
  if (n == 0) return false;
  const Wide i = ((xMajor ? x - x0 : y - y0)) * (dMaj < 0 ? -1 : 1);
  if (i < 0 || i >= n) return false;
  const Wide minor = (xMajor ? y0 : x0) + FloorDiv(2 * dMin * i + n - 1, 2 * n);
  return (xMajor ? y : x) == minor;
}

struct P {
  Wide x, y;
};

// Top-left rule for the band of a two-pixel line: inside when, on row y, the pixel lies at or
// right of the ceiling of the left crossing and left of the ceiling of the right one.
bool InQuad(const P (&q)[4], Wide x, Wide y) {
  Wide cross[4];
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    P a = q[k], b = q[(k + 1) % 4];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    if (y < a.y || y >= b.y) continue;
    cross[n++] = CeilDiv(a.x * (b.y - a.y) + (y - a.y) * (b.x - a.x), b.y - a.y);
  }
  std::sort(cross, cross + n);
  for (int k = 0; k + 1 < n; k += 2) // even-odd: inside between each pair of crossings
    if (cross[k] <= x && x < cross[k + 1]) return true;
  return false;
}

bool OnWideLine(Wide x0, Wide y0, Wide x1, Wide y1, Wide x, Wide y) {
  auto inCap = [&](Wide cx, Wide cy) {
    return (x == cx - 1 || x == cx) && (y == cy - 1 || y == cy);
  };
  if (inCap(x0, y0) || inCap(x1, y1)) return true;
  const Wide dx = x1 - x0, dy = y1 - y0;
  if (dx == 0 || dy == 0)
    return std::min(x0, x1) - 1 <= x && x <= std::max(x0, x1) && std::min(y0, y1) - 1 <= y &&
           y <= std::max(y0, y1);
  // Half the pen's width across the line, |dy| / len along x and |dx| / len along y, to the
  // nearest pixel: 1 where (2 |dy|)^2 >= len^2. The side half a pixel further out lies between
  // 1/2 and 3/2 and rounds to 1.
  const Wide len2 = dx * dx + dy * dy;
  P n{4 * dy * dy >= len2 ? 1 : 0, 4 * dx * dx >= len2 ? 1 : 0}, w{1, 1};
  if (dx < 0) n.y = -n.y, w.y = -w.y;
  if (dy < 0) std::swap(n, w), n.x = -n.x, w.x = -w.x;
  const P q[4] = {
      {x0 - n.x, y0 + n.y}, {x0 + w.x, y0 - w.y}, {x1 + w.x, y1 - w.y}, {x1 - n.x, y1 + n.y}};
  return InQuad(q, x, y);
}

[[noreturn]] void Fail(const char* what, int x, int y) {
  std::fprintf(stderr, "%s: pixel %d,%d differs from the unclipped figure\n", what, x, y);
  std::abort();
}

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

bool StartsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

// Sizes beside the small ones: empty in one or both directions, rows whose stride once
// overflowed, and sizes that must be refused.
const struct {
  int width, height;
} kExtremeSizes[] = {{0, 0},         {INT_MAX, 0},    {0, INT_MAX},   {INT_MAX, INT_MAX},
                     {715827883, 1}, {1431655765, 1}, {357913942, 1}, {1, 268435457},
                     {4096, 1},      {1, 4096},       {-1, 3},        {INT_MIN, INT_MIN},
                     {3, INT_MIN},   {16384, 21846}};

// Sets the size one way; a refusal must be the library's error and leave the size as it was.
void ResizeThrough(vcl::TBitmap& bitmap, int door, int width, int height) {
  const int oldWidth = bitmap.Width(), oldHeight = bitmap.Height();
  try {
    switch (door) {
    case 0:
      bitmap.SetSize(width, height);
      break;
    case 1:
      bitmap.SetWidth(width);
      bitmap.SetHeight(height);
      break;
    default:
      bitmap.SetHeight(height);
      bitmap.SetWidth(width);
      break;
    }
  } catch (const rtl::Exception& e) {
    if (!StartsWith(e.Message, "Bitmap too large: ") &&
        !StartsWith(e.Message, "Invalid bitmap size "))
      Fail("unexpected size error: " + e.Message);
    if (door == 0 && (bitmap.Width() != oldWidth || bitmap.Height() != oldHeight))
      Fail("a refused size changed the bitmap");
    return;
  }
  if (bitmap.Width() != width || bitmap.Height() != height) Fail("a size taken is not the size");
  if (bitmap.Stride() < std::int64_t(width) * 3 || bitmap.Stride() % 4 != 0)
    Fail("a row stride too short for its width");
}

// A colour: mostly a plain one that the reference can tell apart, sometimes with the high byte
// set, which names a system colour, an unknown one, or is ignored.
vcl::TColor Colour(FuzzInput& in, vcl::TColor plain) {
  static const vcl::TColor system[] = {vcl::clWindowText, vcl::clBtnFace, vcl::clWindow, 0x80000000,
                                       0xFF000000};
  switch (in.Choice(8)) {
  case 0:
    return system[in.Choice(5)];
  case 1:
    return plain | vcl::TColor(in.Byte()) << 24;
  case 2:
    return in.Raw<vcl::TColor>();
  default:
    return plain;
  }
}

// The plain colour, or false for a colour the library must refuse.
bool Resolve(vcl::TColor colour, vcl::TColor& plain) {
  try {
    plain = vcl::ColorToRGB(colour);
    return true;
  } catch (const rtl::Exception& e) {
    if (!StartsWith(e.Message, "Unknown system colour ")) Fail("unexpected colour error");
    return false;
  }
}

const char* const kFontNames[] = {"MS Sans Serif",        "Arial", "Symbol", "", "DejaVu Sans Mono",
                                  "no such font \xFF\x01"};
// Heights the library renders, and heights it must refuse; faces are kept for the run, so the
// set is fixed.
const int kFontHeights[] = {-11, -1, 0, 1, 13, -40, 40, -1000, -1001, 1001, INT_MIN, INT_MAX};

void ChangeFont(FuzzInput& in, vcl::TFont& font) {
  switch (in.Choice(3)) {
  case 0:
    font.Name = kFontNames[in.Choice(6)];
    break;
  case 1:
    font.Height = kFontHeights[in.Choice(12)];
    break;
  default:
    font.Charset = static_cast<vcl::TFontCharset>(in.Byte());
    break;
  }
}

std::string Text(FuzzInput& in, std::int64_t number, bool onlyDigits) {
  if (onlyDigits || in.Choice(2) == 0) return std::to_string(number);
  std::string text;
  for (int n = in.Choice(12); n > 0; --n)
    text += char(in.Byte());
  return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  vcl::TBitmap bitmap;
  bitmap.SetSize(1 + in.Choice(24), 1 + in.Choice(18));
  if (in.Choice(6) == 0) {
    const auto& extreme = kExtremeSizes[in.Choice(sizeof kExtremeSizes / sizeof kExtremeSizes[0])];
    ResizeThrough(bitmap, in.Choice(3), extreme.width, extreme.height);
  }
  vcl::TCanvas& canvas = *bitmap.Canvas();
  const int W = bitmap.Width(), H = bitmap.Height();
  // The reference visits every pixel: only a surface of at most a few thousand is compared;
  // on the others every call must still run without fault.
  const bool compare = W > 0 && H > 0 && std::int64_t(W) * H <= 4096;
  for (int calls = 0; !in.Empty() && calls < 32; ++calls) {
    const int op = in.Choice(6);
    canvas.Pen->Width = in.Choice(8) == 0 ? static_cast<std::int8_t>(in.Byte()) : 1 + in.Choice(2);
    const vcl::TColor inkValue = Colour(in, vcl::RGB(in.Byte() | 1, 0, 0)),
                      backValue = Colour(in, vcl::RGB(0, 0, in.Byte() | 1));
    canvas.Pen->Color = inkValue;
    canvas.Brush->Color = backValue;
    canvas.Font->Color = inkValue;
    vcl::TColor ink = 0, back = 0;
    const bool inkOk = Resolve(inkValue, ink), backOk = Resolve(backValue, back);
    const bool penOk = canvas.Pen->Width == 1 || canvas.Pen->Width == 2;
    for (int y = 0; y < H && compare; ++y) // a fresh white bitmap for each call
      bitmap.FillSpan(y, 0, W, vcl::clWhite);
    const int x0 = in.Coordinate(), y0 = in.Coordinate(), x1 = in.Coordinate(),
              y1 = in.Coordinate();
    if (op == 4) {
      ChangeFont(in, *canvas.Font);
      continue;
    }
    if (op == 5) {
      const auto format = static_cast<vcl::TPixelFormat>(in.Choice(9));
      const vcl::TPixelFormat before = bitmap.PixelFormat();
      const bool held =
          format == vcl::TPixelFormat::pfDevice || format == vcl::TPixelFormat::pf24bit;
      try {
        bitmap.SetPixelFormat(format);
        if (!held || bitmap.PixelFormat() != format) Fail("a pixel format not held was taken");
      } catch (const rtl::Exception&) {
        if (held || bitmap.PixelFormat() != before) Fail("a refused pixel format changed it");
      }
      continue;
    }
    const bool bigFont = canvas.Font->Height < -100 || canvas.Font->Height > 100;
    const std::string text = Text(in, std::int64_t(x1) * 7919 + y1, bigFont);
    canvas.MoveTo(x0, y0);
    std::string error;
    try {
      if (op <= 1)
        canvas.LineTo(x1, y1);
      else if (op == 2)
        canvas.Rectangle(x0, y0, x1, y1);
      else
        canvas.TextOut(x0, y0, text);
    } catch (const rtl::Exception& e) {
      error = e.Message;
    }
    // A line reads the pen; a rectangle the pen's width, and its colour and the brush unless it
    // is empty; a text the font and the brush.
    const bool emptyRectangle = x0 == x1 || y0 == y1;
    const bool mustRaise = op <= 1   ? !penOk || !inkOk
                           : op == 2 ? !penOk || (!emptyRectangle && (!inkOk || !backOk))
                                     : !inkOk || !backOk;
    if (!error.empty()) {
      // Text may also raise for its font; anything else must have had a reason.
      if (!mustRaise && op != 3) Fail("raised without reason: " + error);
      if (error.empty() || error.find('\n') != std::string::npos)
        Fail("an error of more than one line");
      for (int y = 0; y < H && compare; ++y)
        for (int x = 0; x < W; ++x)
          if (bitmap.Pixel(x, y) != vcl::clWhite) Fail("a call that raised painted");
      if (canvas.PenPos() != vcl::TPoint{x0, y0}) Fail("a call that raised moved the pen");
      continue;
    }
    if (mustRaise) Fail("a refused colour or pen was used by operation " + std::to_string(op));
    if (!compare) continue;
    switch (op) {
    case 0:
    case 1: {
      const bool wide = canvas.Pen->Width == 2;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const bool on =
              wide ? OnWideLine(x0, y0, x1, y1, x, y) : OnThinLine(x0, y0, x1, y1, x, y);
          if (bitmap.Pixel(x, y) != (on ? ink : vcl::clWhite))
            Fail(wide ? "wide line" : "thin line", x, y);
        }
      break;
    }
    case 2: {
      const Wide l = std::min(x0, x1), r = std::max(x0, x1), t = std::min(y0, y1),
                 b = std::max(y0, y1);
      const bool wide = canvas.Pen->Width == 2;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          vcl::TColor want = vcl::clWhite;
          if (l < r && t < b) {
            if (l <= x && x < r && t <= y && y < b) want = back;
            const P c[4] = {{l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}};
            for (int k = 0; k < 4; ++k) {
              const P a = c[k], e = c[(k + 1) % 4];
              const bool outline = wide ? OnWideLine(a.x, a.y, e.x, e.y, x, y)
                                        : (std::min(a.x, e.x) <= x && x <= std::max(a.x, e.x) &&
                                           std::min(a.y, e.y) <= y && y <= std::max(a.y, e.y));
              if (outline) want = ink;
            }
          }
          if (bitmap.Pixel(x, y) != want) Fail("rectangle", x, y);
        }
      break;
    }
    case 3: {
      auto face =
          text::GlyphFace::Open(canvas.Font->Name, canvas.Font->Height, canvas.Font->CodePage());
      const std::u32string codes = text::DecodeText(text, canvas.Font->CodePage());
      const Wide width = face->TextWidth(codes);
      if (canvas.PenPos().Y != y0) Fail("pen position after text", x0, y0);
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          vcl::TColor want = vcl::clWhite;
          if (x0 <= x && x < x0 + width && y0 <= y && y < Wide(y0) + face->CellHeight())
            want = back;
          Wide penX = x0;
          for (char32_t c : codes) {
            const text::Glyph& g = face->Get(c);
            const Wide gx = x - (penX + g.Left), gy = y - (Wide(y0) + face->Ascent() - g.Top);
            if (gx >= 0 && gx < g.Width && gy >= 0 && gy < g.Rows &&
                g.Bits[std::size_t(gy) * g.Width + std::size_t(gx)])
              want = ink;
            penX += g.Advance;
          }
          if (bitmap.Pixel(x, y) != want) Fail("text", x, y);
        }
      break;
    }
    }
  }
  return 0;
}
