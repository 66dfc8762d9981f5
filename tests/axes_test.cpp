// Axes: the demonstration's axes pixel for pixel against a drawing made from the geometry table
// with plain canvas calls, and what a failing or refused axis leaves on the canvas.
#include <string>
#include <utility>

#include "tests/support/expect_error.h"
#include "tests/support/headless_app.h"
#include "tests/support/picture.h"

namespace {

class Axes : public HeadlessApp {
protected:
  Axes() { Plot().SetWindow(-9, 9, -8.5, 9.5); }

  // A white 500 x 500 bitmap with a red one-pixel pen, a red font and a white brush, as the
  // plot window's canvas is on the first press.
  static void Prepare(vcl::TBitmap& b) {
    b.SetSize(500, 500);
    b.Canvas()->Pen->Color = 255;
    b.Canvas()->Font->Color = 255;
  }
  static void Line(vcl::TCanvas& c, int x0, int y0, int x1, int y1) {
    c.MoveTo(x0, y0);
    c.LineTo(x1, y1);
  }
  // The horizontal axis of the demonstration, from the geometry table.
  static void ExpectedAxisX(vcl::TCanvas& c) {
    const int columns[] = {28,  56,  83,  111, 139, 167, 194, 222,
                           250, 278, 306, 333, 361, 389, 417, 444};
    Line(c, 0, 264, 500, 264);
    for (int h = -8; h <= 7; ++h) {
      const int col = columns[h + 8];
      Line(c, col, 261, col, 267);
      c.TextOut(col + 3, 269, std::to_string(h));
    }
    c.TextOut(460, 269, "*10");
    c.TextOut(480, 265, "0");
  }
  static void ExpectedAxisY(vcl::TCanvas& c) {
    const int rows[] = {486, 458, 431, 403, 375, 347, 319, 292, 264,
                        236, 208, 181, 153, 125, 97,  69,  42};
    Line(c, 250, 500, 250, 0);
    for (int h = -8; h <= 8; ++h) {
      const int row = rows[h + 8];
      Line(c, 247, row, 253, row);
      c.TextOut(225, row - 15, std::to_string(h));
    }
    c.TextOut(255, 10, "    ");
    c.TextOut(255, 10, "*10");
    c.TextOut(275, 3, "0");
  }
  static void ExpectSamePicture(const vcl::TBitmap& expected) {
    const Picture want = PictureOf(expected), got = PictureOf(Surface());
    int differing = 0;
    for (int y = 0; y < 500; ++y)
      for (int x = 0; x < 500; ++x)
        if (want.At(x, y) != got.At(x, y) && differing++ < 5)
          ADD_FAILURE() << "pixel " << x << "," << y << " is " << got.At(x, y) << " not "
                        << want.At(x, y);
    EXPECT_EQ(differing, 0);
  }
};

TEST_F(Axes, HorizontalAxisOfTheDemonstration) {
  Plot().AxisX(-9, 9, 0, 255, 0, 0);
  vcl::TBitmap expected;
  Prepare(expected);
  ExpectedAxisX(*expected.Canvas());
  ExpectSamePicture(expected);
  // No tick at -9 (column 0) nor at 8 (column 472): the step is a little above 1.
  for (int col : {0, 472})
    EXPECT_EQ(Surface().Pixel(col, 262), vcl::clWhite) << col;
}

TEST_F(Axes, VerticalAxisOfTheDemonstration) {
  Plot().AxisY(-8.5, 9.5, 0, 255, 0, 0);
  vcl::TBitmap expected;
  Prepare(expected);
  ExpectedAxisY(*expected.Canvas());
  ExpectSamePicture(expected);
}

TEST_F(Axes, BothAxesInOrderTheVerticalMinusOneCoversTheHorizontalOne) {
  Plot().AxisX(-9, 9, 0, 255, 0, 0);
  Plot().AxisY(-8.5, 9.5, 0, 255, 0, 0);
  vcl::TBitmap expected;
  Prepare(expected);
  ExpectedAxisX(*expected.Canvas());
  ExpectedAxisY(*expected.Canvas());
  ExpectSamePicture(expected);
  // Rows 277 to 281 of the horizontal "-1" (drawn at (225, 269)) now show the vertical one's box.
  vcl::TBitmap alone;
  Prepare(alone);
  alone.Canvas()->TextOut(225, 277, "-1");
  for (int y = 277; y <= 281; ++y)
    for (int x = 225; x < 234; ++x)
      EXPECT_EQ(Surface().Pixel(x, y), alone.Pixel(x, y));
}

TEST_F(Axes, CanvasStateAfterwards) {
  Plot().Image1->Canvas()->Pen->Width = 2;
  Plot().AxisY(-8.5, 9.5, 0, 10, 20, 30);
  EXPECT_EQ(Canvas().Pen->Color, vcl::RGB(10, 20, 30));
  EXPECT_EQ(Canvas().Font->Color, vcl::RGB(10, 20, 30));
  EXPECT_EQ(Canvas().Pen->Width, 2);
  EXPECT_EQ(Canvas().Brush->Color, vcl::clWhite);
  EXPECT_EQ(Canvas().PenPos(), (vcl::TPoint{275 + 6, 3})); // the end of the exponent text "0"
}

TEST_F(Axes, ExponentMinusOneLabelsIndicesNotValues) {
  Plot().SetWindow(0, 0.5, -0.25, 0.25);
  Plot().AxisX(0, 0.5, 0, 255, 0, 0);
  vcl::TBitmap expected;
  Prepare(expected);
  auto& c = *expected.Canvas();
  Line(c, 0, 250, 500, 250);
  for (int h = 1; h <= 3; ++h) {
    const int col = Plot().PixelX(h * 0.10000000000000005);
    EXPECT_EQ(col, 100 * h);
    Line(c, col, 247, col, 253);
    c.TextOut(col + 3, 255, std::to_string(h));
  }
  c.TextOut(460, 255, "*10");
  c.TextOut(480, 251, "-1");
  ExpectSamePicture(expected);
}

// The line and the colours come before the power-of-ten search: when the search fails, the pen
// and the font already have the axis colour.
TEST_F(Axes, SearchFailsAfterTheColoursAreSet) {
  for (bool vertical : {false, true}) {
    Canvas().Pen->Color = vcl::clBlack;
    Canvas().Font->Color = vcl::clBlack;
    const std::string error = ErrorOf([&] {
      if (vertical)
        Plot().AxisY(0, 5e-324, 0, 10, 20, 30);
      else
        Plot().AxisX(0, 5e-324, 0, 10, 20, 30);
    });
    EXPECT_EQ(error, "Floating point division by zero") << vertical;
    EXPECT_EQ(Canvas().Pen->Color, vcl::RGB(10, 20, 30)) << vertical;
    EXPECT_EQ(Canvas().Font->Color, vcl::RGB(10, 20, 30)) << vertical;
  }
}

// A range whose first tick index lies far out is refused before any walk to it: ctest's timeout
// catches a walk.
TEST_F(Axes, BadRangesAreRefusedAndDrawNothing) {
  for (auto bad : {std::pair{1.0, 1.0}, std::pair{0.0, 1e300}, std::pair{1e20, 1e20 + 65536.0},
                   std::pair{5.0, -5.0}}) {
    EXPECT_NE(ErrorOf([&] { Plot().AxisX(bad.first, bad.second, 0, 255, 0, 0); }), "");
    EXPECT_NE(ErrorOf([&] { Plot().AxisY(bad.first, bad.second, 0, 255, 0, 0); }), "");
  }
  for (int y = 0; y < 500; ++y)
    for (int x = 0; x < 500; ++x)
      ASSERT_EQ(Surface().Pixel(x, y), vcl::clWhite);
}

TEST_F(Axes, NarrowRangeFarFromTheOriginIsDrawnAtOnce) {
  Plot().SetWindow(1e6, 1e6 + 1, 0, 1);
  EXPECT_EQ(ErrorOf([&] { Plot().AxisX(1e6, 1e6 + 1, 0.5, 255, 0, 0); }), "");
  EXPECT_EQ(Surface().Pixel(10, 250), 255u);
}

} // namespace
