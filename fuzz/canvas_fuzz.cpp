// MoveTo, LineTo, Rectangle and TextOut at arbitrary 32-bit coordinates with pens of one and
// two pixels, on a small bitmap. Each call must paint exactly the pixels of the same figure
// without clipping; the reference decides each pixel of the bitmap on its own from the rules,
// slowly, with no clipping at all.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/fuzz_input.h"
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
  const double len = std::hypot(double(dx), double(dy));
  const double wx = 2.0 * double(dy < 0 ? -dy : dy) / len,
               wy = 2.0 * double(dx < 0 ? -dx : dx) / len;
  auto r = [](double v) { return Wide(std::round(v)); };
  P n{r(wx / 2), r(wy / 2)}, w{r((wx + 1) / 2), r((wy + 1) / 2)};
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  vcl::TBitmap bitmap;
  bitmap.SetSize(1 + in.Choice(24), 1 + in.Choice(18));
  vcl::TCanvas& canvas = *bitmap.Canvas();
  const int W = bitmap.Width(), H = bitmap.Height();
  for (int calls = 0; !in.Empty() && calls < 32; ++calls) {
    const int op = in.Choice(4);
    canvas.Pen->Width = 1 + in.Choice(2);
    const vcl::TColor ink = vcl::RGB(in.Byte() | 1, 0, 0), back = vcl::RGB(0, 0, in.Byte() | 1);
    canvas.Pen->Color = ink;
    canvas.Brush->Color = back;
    canvas.Font->Color = ink;
    bitmap.FillSpan(0, 0, W, vcl::clWhite); // a fresh white bitmap for each call
    for (int y = 1; y < H; ++y)
      bitmap.FillSpan(y, 0, W, vcl::clWhite);
    const int x0 = in.Coordinate(), y0 = in.Coordinate(), x1 = in.Coordinate(),
              y1 = in.Coordinate();
    switch (op) {
    case 0:
    case 1: {
      canvas.MoveTo(x0, y0);
      canvas.LineTo(x1, y1);
      const bool wide = canvas.Pen->Width == 2;
      for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
          const bool on =
              wide ? OnWideLine(x0, y0, x1, y1, x, y) : OnThinLine(x0, y0, x1, y1, x, y);
          if ((bitmap.Pixel(x, y) == ink) != on) Fail(wide ? "wide line" : "thin line", x, y);
        }
      break;
    }
    case 2: {
      canvas.Rectangle(x0, y0, x1, y1);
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
      const std::string text = std::to_string(std::int64_t(x1) * 7919 + y1);
      canvas.TextOut(x0, y0, text);
      auto face = text::GlyphFace::Open(canvas.Font->Name, canvas.Font->Height);
      const std::u32string codes = text::DecodeText(text, false);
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
