// Segments, axis-parallel lines and triangles on the demonstration's mapping.
#include <limits>
#include <set>

#include "platform/vcl/raster.h"
#include "tests/support/expect_error.h"
#include "tests/support/headless_app.h"
#include "tests/support/pixels.h"

namespace {

using plotting::TPoint3;

class Segments : public HeadlessApp {
protected:
  // Both axes get 500 / 18, about 27.78, pixels per unit, with y growing upwards. So (8, 2) lands
  // at (17 x 27.78, 7.5 x 27.78), rounded to (472, 208); the pixel numbers below follow from this.
  Segments() { Plot().SetWindow(-9, 9, -8.5, 9.5); }

  static PixelSet PixelsOf(vcl::TColor color) { return ::PixelsOf(Surface(), color); }
  // The one-pixel line between two pixels, as the canvas draws it.
  static PixelSet Line(vcl::TPoint a, vcl::TPoint b) {
    // The end b is not part of the line, so Line(a, b) and Line(b, a) differ.
    PixelSet out;
    vcl::raster::ThinLine({500, 500}, {a.X, a.Y}, {b.X, b.Y}, CollectPixels{&out});
    return out;
  }
  std::size_t WhiteCount() const { return PixelsOf(vcl::clWhite).size(); }
};

const vcl::TColor kRed = 255;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST_F(Segments, AxisParallelLinesOfTheDemonstration) {
  Plot().HorizontalLine(-9, 9, 0, 255, 0, 0);
  PixelSet row;
  // y = 0 gives 9.5 x 27.78 = 263.9, hence row 264. The excluded end is x = 500, already off the
  // surface, so the whole row is red.
  for (int x = 0; x < 500; ++x)
    row.insert({x, 264});
  EXPECT_EQ(PixelsOf(kRed), row);
  EXPECT_EQ(Canvas().PenPos(), (vcl::TPoint{500, 264}));

  Plot().ClearPlot(255, 255, 255);
  Plot().VerticalLine(-8.5, 9.5, 0, 255, 0, 0);
  PixelSet column;
  // The line runs upwards from y = 500, off the surface, to the excluded end y = 0, which leaves 1
  // to 499.
  for (int y = 1; y < 500; ++y)
    column.insert({250, y});
  EXPECT_EQ(PixelsOf(kRed), column);
}

TEST_F(Segments, ReversedLineLeavesItsLeftEndUnpainted) {
  Plot().HorizontalLine(8, -8, 2, 255, 0, 0);
  EXPECT_EQ(PixelsOf(kRed), Line({472, 208}, {28, 208}));
  EXPECT_TRUE(PixelsOf(kRed).count({472, 208}));
  EXPECT_FALSE(PixelsOf(kRed).count({28, 208}));
}

TEST_F(Segments, TriangleSidesInOrderAndPenLeftAtTheFirstVertex) {
  Canvas().Pen->Width = 1;
  Plot().Triangle({8, 2, 1}, {6, 1, 1}, {3, 4, 1}, 0, 0, 160);
  PixelSet expected = Line({472, 208}, {417, 236});
  // Each side omits its end, but the next side starts there, so the union holds all three
  // vertices.
  for (auto side : {Line({417, 236}, {333, 153}), Line({333, 153}, {472, 208})})
    expected.insert(side.begin(), side.end());
  EXPECT_EQ(PixelsOf(vcl::RGB(0, 0, 160)), expected);
  EXPECT_EQ(Canvas().PenPos(), (vcl::TPoint{472, 208}));
  EXPECT_EQ(Canvas().Pen->Color, vcl::RGB(0, 0, 160));
  EXPECT_EQ(Canvas().Pen->Width, 1);
  EXPECT_EQ(Canvas().Brush->Color, vcl::clWhite);
}

TEST_F(Segments, WeightIsNeverRead) {
  Plot().Segment({1, 1, 1}, {2, 2, 1}, 255, 0, 0);
  const PixelSet reference = PixelsOf(kRed);
  ASSERT_FALSE(reference.empty());
  // A signaling NaN raises an error in any arithmetic, so even a harmless-looking use of w would
  // show.
  for (double w : {0.0, 5.0, kNaN, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::signaling_NaN()}) {
    Plot().ClearPlot(255, 255, 255);
    EXPECT_EQ(ErrorOf([&] { Plot().Segment({1, 1, w}, {2, 2, w}, 255, 0, 0); }), "") << w;
    EXPECT_EQ(PixelsOf(kRed), reference) << w;
  }
}

TEST_F(Segments, BothEndsOnOnePixelPaintNothing) {
  // The ends map to (277.78, 236.11) and (278.06, 235.83), which both round to (278, 236).
  Plot().Segment({1, 1, 1}, {1.01, 1.01, 1}, 255, 0, 0);
  EXPECT_EQ(WhiteCount(), 250000u);
}

TEST_F(Segments, ErrorAtTheStartChangesOnlyThePenColour) {
  Canvas().MoveTo(7, 7);
  // 8e7 maps to about 2.2e9, beyond a 32-bit integer. The colour is set before the start is
  // converted, the pen moved only after.
  EXPECT_EQ(ErrorOf([&] { Plot().Segment({8e7, 0, 1}, {0, 0, 1}, 255, 0, 0); }), kInvalid);
  EXPECT_EQ(Canvas().Pen->Color, kRed);
  EXPECT_EQ(Canvas().PenPos(), (vcl::TPoint{7, 7}));
  EXPECT_EQ(WhiteCount(), 250000u);
}

TEST_F(Segments, ErrorAtTheEndLeavesThePenAtTheStartPixel) {
  // The start is converted and moved to before the NaN is met.
  EXPECT_EQ(ErrorOf([&] { Plot().Segment({8, 2, 1}, {0, kNaN, 1}, 255, 0, 0); }), kInvalid);
  EXPECT_EQ(Canvas().PenPos(), (vcl::TPoint{472, 208}));
  EXPECT_EQ(WhiteCount(), 250000u);
}

TEST_F(Segments, ErrorInATriangleCancelsTheLaterSides) {
  Plot().ClearPlot(255, 255, 255);
  EXPECT_EQ(ErrorOf([&] {
              Plot().Triangle({8, 2, 1}, {6, 1, 1}, {3, -9e7, 1}, 255, 0, 0);
            }),
            kInvalid);
  // The first side stays painted; the second fails at its end, with the pen already at its start.
  EXPECT_EQ(PixelsOf(kRed), Line({472, 208}, {417, 236}));
  EXPECT_EQ(Canvas().PenPos(), (vcl::TPoint{417, 236}));
}

} // namespace
