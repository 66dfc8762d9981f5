// The bitmap and its canvas: sizes, settings that persist, LineTo, Rectangle and TextOut.
#include <cstdint>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/rtl/sysutils.h"
#include "platform/text/glyph_face.h"
#include "platform/vcl/graphics.h"
#include "tests/support/expect_error.h"
#include "tests/support/pixels.h"

namespace {

using vcl::TBitmap;
using vcl::TColor;

class CanvasTest : public ::testing::Test {
protected:
  CanvasTest() { bitmap.SetSize(40, 30); }

  PixelSet PixelsOf(TColor color) const { return ::PixelsOf(bitmap, color); }
  // Columns x0..x1 of rows y0..y1, as far as they lie on the bitmap.
  PixelSet Box(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) const {
    PixelSet out;
    for (std::int64_t y = std::max<std::int64_t>(y0, 0);
         y <= std::min<std::int64_t>(y1, bitmap.Height() - 1); ++y)
      for (std::int64_t x = std::max<std::int64_t>(x0, 0);
           x <= std::min<std::int64_t>(x1, bitmap.Width() - 1); ++x)
        out.insert({int(x), int(y)});
    return out;
  }

  TBitmap bitmap;
  vcl::TCanvas& canvas = *bitmap.Canvas();
};

const TColor kRed = vcl::RGB(255, 0, 0), kBlue = vcl::RGB(0, 0, 255);

TEST(Colour, TripleIsRedInTheLowByte) {
  EXPECT_EQ(vcl::RGB(255, 0, 0), 255u);
  EXPECT_EQ(vcl::RGB(0, 0, 255), 16711680u);
  EXPECT_EQ(vcl::RGB(1, 2, 3), 1u + 256u * 2 + 65536u * 3);
  EXPECT_EQ(vcl::ColorToRGB(vcl::clWindowText), vcl::clBlack);
}

TEST(Bitmap, TwentyFourBitsAndClearErrorsForBadSizes) {
  TBitmap b;
  EXPECT_EQ(b.Width(), 0);
  b.SetPixelFormat(vcl::TPixelFormat::pf24bit);
  EXPECT_EQ(static_cast<int>(b.PixelFormat()), 6);
  b.SetWidth(3);
  b.SetHeight(2);
  EXPECT_EQ(b.Stride(), 12); // rows padded to four bytes
  EXPECT_EQ(b.Pixel(2, 1), vcl::clWhite);
  EXPECT_THROW(b.SetPixelFormat(vcl::TPixelFormat::pf8bit), rtl::Exception);
}

// Every way to set a size refuses what cannot be held with the library's error and leaves the
// bitmap as it was, usable. Widths from 715827883 up once overflowed the 32-bit row stride.
TEST(Bitmap, SizesThatCannotBeHeldAreRefusedAtEveryDoor) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  enum Door { Size, Width, Height };
  const struct {
    Door door;
    int width, height;
    const char* error;
  } cases[] = {
      {Size, -1, 5, "Invalid bitmap size -1 x 5"},
      {Size, 5, kMin, "Invalid bitmap size 5 x -2147483648"},
      {Width, -1, 0, "Invalid bitmap size -1 x 2"},
      {Height, 0, -7, "Invalid bitmap size 3 x -7"},
      {Size, 100000, 100000, "Bitmap too large: 100000 x 100000"},
      {Size, 16384, 21846, "Bitmap too large: 16384 x 21846"},   // just over 2^30 bytes
      {Size, 715827883, 1, "Bitmap too large: 715827883 x 1"},   // stride over 2^31
      {Size, 1431655765, 1, "Bitmap too large: 1431655765 x 1"}, // stride wrapped to 0
      {Size, kMax, kMax, "Bitmap too large: 2147483647 x 2147483647"},
      {Size, kMax, 0, "Bitmap too large: 2147483647 x 0"}, // one row alone is too large
      {Width, 1431655765, 0, "Bitmap too large: 1431655765 x 2"},
      {Width, 357913942, 0, "Bitmap too large: 357913942 x 2"},
      {Height, 0, kMax, "Bitmap too large: 3 x 2147483647"},
      {Height, 0, 89478486, "Bitmap too large: 3 x 89478486"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    TBitmap b;
    b.SetSize(3, 2);
    b.Canvas()->Pen->Color = kRed;
    b.Canvas()->MoveTo(0, 1);
    b.Canvas()->LineTo(3, 1);
    EXPECT_EQ(ErrorOf([&] {
                switch (c.door) {
                case Size:
                  return b.SetSize(c.width, c.height);
                case Width:
                  return b.SetWidth(c.width);
                case Height:
                  return b.SetHeight(c.height);
                }
              }),
              c.error);
    EXPECT_EQ(b.Width(), 3);
    EXPECT_EQ(b.Height(), 2);
    EXPECT_EQ(b.Stride(), 12);
    EXPECT_EQ(b.Pixel(2, 1), kRed);
    b.Canvas()->Brush->Color = vcl::clBlack;
    b.Canvas()->Rectangle(-5, -5, kMax, kMax); // still paints inside its own bounds only
    EXPECT_EQ(b.Pixel(2, 1), vcl::clBlack);
  }
}

TEST(Bitmap, EmptyInOneDirectionHoldsNoPixels) {
  TBitmap b;
  b.SetSize(0, std::numeric_limits<int>::max());
  EXPECT_EQ(b.Stride(), 0);
  b.Canvas()->Rectangle(-1, -1, 100, 100);
  EXPECT_EQ(b.Pixel(0, 0), 0xFFFFFFFFu);
  b.SetSize(2, 0);
  b.Canvas()->Rectangle(-1, -1, 100, 100);
  EXPECT_EQ(b.Pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(CanvasTest, DefaultsAndSettingsPersist) {
  EXPECT_EQ(canvas.Pen->Color, vcl::clBlack);
  EXPECT_EQ(canvas.Pen->Width, 1);
  EXPECT_EQ(canvas.Brush->Color, vcl::clWhite);
  EXPECT_EQ(canvas.Font->Color, vcl::clWindowText);
  EXPECT_EQ(canvas.Font->Name, "MS Sans Serif");
  canvas.Pen->Color = kRed;
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 1);
  EXPECT_EQ(canvas.Pen->Color, kRed);
  EXPECT_EQ(PixelsOf(kRed), Box(1, 1, 4, 1));
}

TEST_F(CanvasTest, LineToPaintsUpToTheEndAndMovesThere) {
  canvas.Pen->Color = kRed;
  canvas.MoveTo(3, 4);
  EXPECT_TRUE(PixelsOf(kRed).empty()); // MoveTo paints nothing
  canvas.LineTo(3, 9);
  EXPECT_EQ(canvas.PenPos(), (vcl::TPoint{3, 9}));
  EXPECT_EQ(PixelsOf(kRed), Box(3, 4, 3, 8));
  canvas.LineTo(3, 9); // zero length: nothing more
  EXPECT_EQ(PixelsOf(kRed), Box(3, 4, 3, 8));
}

TEST_F(CanvasTest, TwoPixelPenCapsBothEnds) {
  canvas.Pen->Color = kRed;
  canvas.Pen->Width = 2;
  canvas.MoveTo(5, 5);
  canvas.LineTo(9, 5);
  EXPECT_EQ(PixelsOf(kRed), Box(4, 4, 9, 5));
  canvas.Pen->Width = 3;
  EXPECT_THROW(canvas.LineTo(1, 1), rtl::Exception);
}

TEST_F(CanvasTest, RectangleEdgesForBothPenWidths) {
  struct Case {
    int penWidth;
    PixelSet outline, inside;
  };
  // Columns 10..19 and rows 5..14 are the rectangle (10, 5, 20, 15).
  PixelSet ring1 = Box(10, 5, 19, 14), inner1 = Box(11, 6, 18, 13);
  for (auto p : inner1)
    ring1.erase(p);
  PixelSet ring2 = Box(9, 4, 19, 14), inner2 = Box(11, 6, 17, 12);
  for (auto p : inner2)
    ring2.erase(p);
  const Case cases[] = {{1, ring1, inner1}, {2, ring2, inner2}};
  for (const Case& c : cases) {
    bitmap.SetSize(0, 0);
    bitmap.SetSize(40, 30);
    canvas.Pen->Width = c.penWidth;
    canvas.Pen->Color = kRed;
    canvas.Brush->Color = kBlue;
    canvas.Rectangle(10, 5, 20, 15);
    EXPECT_EQ(PixelsOf(kRed), c.outline) << "pen " << c.penWidth;
    EXPECT_EQ(PixelsOf(kBlue), c.inside) << "pen " << c.penWidth;
  }
}

TEST_F(CanvasTest, RectangleOverTheWholeBitmapCoversEveryPixel) {
  for (int width : {1, 2}) {
    canvas.Pen->Width = width;
    canvas.Pen->Color = kBlue;
    canvas.Brush->Color = kBlue;
    canvas.Rectangle(0, 0, 40, 30);
    EXPECT_EQ(PixelsOf(kBlue).size(), 40u * 30u) << width;
    canvas.Pen->Color = vcl::clWhite;
    canvas.Brush->Color = vcl::clWhite;
    canvas.Rectangle(0, 0, 40, 30);
  }
}

constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();

TEST_F(CanvasTest, FarLineIsClippedToItsRow) {
  canvas.Pen->Color = kRed;
  canvas.MoveTo(-2000000000, 5);
  canvas.LineTo(2000000000, 5);
  EXPECT_EQ(PixelsOf(kRed), Box(0, 5, 39, 5));
}

// Rectangles reaching the 32-bit extremes, clipped pixel for pixel: the outline through columns
// x1 and x2-1 and rows y1 and y2-1 (and one more column and row outwards with the two-pixel
// pen), the inside in the brush colour.
TEST_F(CanvasTest, RectanglesAtThe32BitExtremes) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {
      {kMin, kMin, kMax, kMax}, // the whole bitmap inside
      {kMin, 5, 20, 15},        // the left side far away
      {10, kMin, kMax, 20},     // the top and the right side far away
      {kMin, kMin, 1, 1},       // the bottom-right corner on pixel (0, 0)
      {39, 29, kMax, kMax},     // the top-left corner on the last pixel
  };
  for (int width : {1, 2})
    for (const Case& c : cases) {
      bitmap.SetSize(0, 0);
      bitmap.SetSize(40, 30);
      canvas.Pen->Width = width;
      canvas.Pen->Color = kRed;
      canvas.Brush->Color = kBlue;
      canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
      const std::int64_t x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
      const PixelSet inside = Box(x1 + 1, y1 + 1, x2 - 1 - width, y2 - 1 - width);
      PixelSet outline = Box(x1 - (width - 1), y1 - (width - 1), x2 - 1, y2 - 1);
      for (auto p : inside)
        outline.erase(p);
      EXPECT_EQ(PixelsOf(kRed), outline) << c.x1 << " " << c.y1 << " pen " << width;
      EXPECT_EQ(PixelsOf(kBlue), inside) << c.x1 << " " << c.y1 << " pen " << width;
    }
}

// Texts at the 32-bit extremes paint nothing on the bitmap, and the pen stops at the range's end.
TEST_F(CanvasTest, TextsAtThe32BitExtremes) {
  canvas.Brush->Color = kBlue;
  canvas.Font->Color = kRed;
  struct Case {
    int x, y, penX;
  } cases[] = {
      {2147483600, kMin, 2147483600 + 9},
      {kMin, 2147483600, kMin + 9},
      {kMax, 5, kMax},
      {kMin, 5, kMin + 9},
  };
  for (const Case& c : cases) {
    canvas.TextOut(c.x, c.y, "-8");
    EXPECT_EQ(PixelsOf(vcl::clWhite).size(), 40u * 30u) << c.x << " " << c.y;
    EXPECT_EQ(canvas.PenPos(), (vcl::TPoint{c.penX, c.y}));
  }
}

TEST(StandInFont, MetricsOfTheDefaultFont) {
  // The canvas's default font: "MS Sans Serif" 8 points, character height 11 pixels.
  auto face = text::GlyphFace::Open("MS Sans Serif", -11, text::CodePage::Western);
  EXPECT_EQ(face->CellHeight(), 13);
  EXPECT_EQ(face->Ascent(), 11);
  struct Case {
    const char* text;
    int width;
  } cases[] = {{"0", 6}, {"-8", 9}, {"    ", 12}, {"-1", 9}, {"28", 12}};
  for (const Case& c : cases)
    EXPECT_EQ(face->TextWidth(text::DecodeText(c.text, text::CodePage::Western)), c.width)
        << c.text;
  // "*10" must end before the exponent text that starts 20 pixels after it.
  EXPECT_LE(face->TextWidth(text::DecodeText("*10", text::CodePage::Western)), 20);
  EXPECT_THROW(text::GlyphFace::Open("MS Sans Serif", -100000, text::CodePage::Western),
               rtl::Exception);
}

TEST_F(CanvasTest, TextOutPaintsAnOpaqueBoxAndMovesThePen) {
  canvas.Brush->Color = kBlue;
  canvas.Font->Color = kRed;
  canvas.TextOut(4, 6, "-8");
  EXPECT_EQ(canvas.PenPos(), (vcl::TPoint{4 + 9, 6}));
  // The box covers columns 4..12 and rows 6..18; the glyphs inside it are red.
  PixelSet painted = PixelsOf(kBlue), ink = PixelsOf(kRed);
  painted.insert(ink.begin(), ink.end());
  EXPECT_EQ(painted, Box(4, 6, 12, 18));
  EXPECT_FALSE(ink.empty());
  // Only the two colours asked for: no anti-aliasing.
  EXPECT_EQ(PixelsOf(vcl::clWhite).size() + painted.size(), 40u * 30u);
  // The glyphs sit within the cell: "-" and "8" above the baseline at row 6 + 11.
  for (auto [x, y] : ink)
    EXPECT_LE(y, 6 + 11 - 1);
}

// A call that raises paints nothing and leaves the pen where it was.
TEST_F(CanvasTest, RefusedColoursAndPensPaintNothing) {
  const vcl::TColor unknown = 0x80000042;
  const struct {
    const char* what;
    std::function<void()> call;
    const char* error;
  } cases[] = {
      {"pen colour of a rectangle",
       [&] {
         canvas.Brush->Color = kBlue;
         canvas.Pen->Color = unknown;
         canvas.Rectangle(1, 1, 9, 9);
       },
       "Unknown system colour 66"},
      {"brush colour of a rectangle",
       [&] {
         canvas.Brush->Color = unknown;
         canvas.Rectangle(1, 1, 9, 9);
       },
       "Unknown system colour 66"},
      {"font colour of a text",
       [&] {
         canvas.Brush->Color = kBlue;
         canvas.Font->Color = unknown;
         canvas.TextOut(2, 2, "-8");
       },
       "Unknown system colour 66"},
      {"brush colour of a text",
       [&] {
         canvas.Brush->Color = unknown;
         canvas.TextOut(2, 2, "-8");
       },
       "Unknown system colour 66"},
      {"pen colour of a line",
       [&] {
         canvas.Pen->Color = unknown;
         canvas.LineTo(9, 9);
       },
       "Unknown system colour 66"},
      {"pen width 0",
       [&] {
         canvas.Pen->Width = 0;
         canvas.LineTo(9, 9);
       },
       "Pen width 0 is not supported (only 1 and 2)"},
      {"pen width 3",
       [&] {
         canvas.Pen->Width = 3;
         canvas.Rectangle(1, 1, 9, 9);
       },
       "Pen width 3 is not supported (only 1 and 2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bitmap.SetSize(0, 0);
    bitmap.SetSize(40, 30);
    *canvas.Pen = vcl::TPen{};
    *canvas.Brush = vcl::TBrush{};
    canvas.Font->Color = vcl::clWindowText;
    canvas.MoveTo(3, 4);
    EXPECT_EQ(ErrorOf(c.call), c.error);
    EXPECT_EQ(PixelsOf(vcl::clWhite).size(), 40u * 30u);
    EXPECT_EQ(canvas.PenPos(), (vcl::TPoint{3, 4}));
  }
}

} // namespace
