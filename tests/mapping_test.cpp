// The world-to-pixel mapping on the 500 x 500 plot window.
#include <cstring>
#include <limits>

#include "tests/support/expect_error.h"
#include "tests/support/headless_app.h"

namespace {

using Mapping = HeadlessApp;

// Both sides of this window span 18 units, so one scale, 500 / 18, serves x and y.
TEST_F(Mapping, DemonstrationWindow) {
  Plot().SetWindow(-9, 9, -8.5, 9.5);
  EXPECT_EQ(Plot().ScaleX, 27.77777777777778);
  EXPECT_EQ(Plot().ScaleX, 500.0 / 18);
  EXPECT_EQ(Plot().ScaleY, Plot().ScaleX);
  EXPECT_EQ(Plot().OffsetX, 250.0);
  // The y offset is the scale times the top bound, 27.78 * 9.5, because pixel rows count
  // downwards: world y = 2 gives 263.89 - 55.56 = 208.33, row 208.
  EXPECT_EQ(Plot().OffsetY, 263.8888888888889);
  struct Case {
    double world;
    int pixelX;
    double worldY;
    int pixelY;
  } cases[] = {
      {-9, 0, 9.5, 0}, {0, 250, 0, 264}, {8, 472, 2, 208}, {9, 500, -8.5, 500}, {10, 528, 10, -14}};
  // World 10 lies outside the window on both axes and still maps, to column 528 and row -14: the
  // mapping does not clip.
  for (const Case& c : cases) {
    EXPECT_EQ(Plot().PixelX(c.world), c.pixelX) << c.world;
    EXPECT_EQ(Plot().PixelY(c.worldY), c.pixelY) << c.worldY;
  }
}

TEST_F(Mapping, TiesGoToEven) {
  Plot().SetWindow(0, 500, 0, 500);
  EXPECT_EQ(Plot().ScaleX, 1.0);
  EXPECT_EQ(Plot().OffsetY, 500.0);
  // With scale 1 and offset 0 the world x is the unrounded column, so each case is an exact tie.
  struct Case {
    double x;
    int column;
  } xs[] = {{2.5, 2}, {3.5, 4}, {-1.5, -2}, {-0.5, 0}};
  for (const Case& c : xs)
    EXPECT_EQ(Plot().PixelX(c.x), c.column) << c.x;
  // The tie arises after the subtraction from the offset: 500 - 2.5 = 497.5 goes to 498, and 500 -
  // 0.5 = 499.5 to 500.
  EXPECT_EQ(Plot().PixelY(2.5), 498);
  EXPECT_EQ(Plot().PixelY(0.5), 500);
}

// ScaleX * x + OffsetX lies so near 244.5 that a significand wider than 64 bits rounds the sum
// the other way and gives 245.
TEST_F(Mapping, NearTieDecidedByA64BitSignificand) {
  Plot().SetWindow(-348.63449549723668, 364.24477330547734, -9, 9);
  EXPECT_EQ(Plot().PixelX(-0.036533052709498408), 244);
}

TEST_F(Mapping, MirroredWindowIsNoError) {
  Plot().SetWindow(9, -9, 9.5, -8.5);
  EXPECT_EQ(Plot().ScaleX, -27.77777777777778);
  EXPECT_EQ(Plot().ScaleY, -27.77777777777778);
  EXPECT_EQ(Plot().OffsetX, 250.0);
  // The fourth argument still sets the y offset, here -27.78 * -8.5, so -8.5 lands on row 0 and
  // 9.5 on row 500.
  EXPECT_EQ(Plot().OffsetY, 236.11111111111111);
  EXPECT_EQ(Plot().PixelX(9), 0);
  EXPECT_EQ(Plot().PixelX(-9), 500);
  EXPECT_EQ(Plot().PixelY(-8.5), 0);
  EXPECT_EQ(Plot().PixelY(9.5), 500);
}

TEST_F(Mapping, BeforeAnyWindowEveryFiniteValueMapsToZero) {
  // Scales and offsets are still 0 here, so even the largest and smallest magnitudes give 0.
  for (double v : {0.0, -1e308, 1e308, 5e-324, 123.5}) {
    EXPECT_EQ(Plot().PixelX(v), 0) << v;
    EXPECT_EQ(Plot().PixelY(v), 0) << v;
  }
}

// Which error a window raises, and which of the four fields it leaves new.
TEST_F(Mapping, FailuresLeaveTheLaterFieldsUnchanged) {
  // 500 / 1e-307 is 5e309, beyond the largest double of about 1.8e308.
  const double tiny = 1e-307;
  struct Case {
    const char* name;
    int imageWidth, imageHeight;
    double xl, xr, yb, yt;
    const char* message;
    // The fields are set in this order, so an error in one leaves it and those after it as they
    // were.
    bool scaleXNew, scaleYNew, offsetXNew, offsetYNew;
  } cases[] = {
      {"equal x bounds", 500, 500, 1, 1, 0, 1, kZeroDivide, false, false, false, false},
      {"equal x bounds, width 0", 0, 500, 1, 1, 0, 1, kInvalid, false, false, false, false},
      {"equal y bounds", 500, 500, 0, 1, 2, 2, kZeroDivide, true, false, false, false},
      {"equal y bounds, height 0", 500, 0, 0, 1, 2, 2, kInvalid, true, false, false, false},
      {"x window too narrow", 500, 500, 0, tiny, 0, 1, kOverflow, false, false, false, false},
      {"y window too narrow", 500, 500, 0, 1, 0, tiny, kOverflow, true, false, false, false},
      // The scale becomes 0, and the offset infinity x 0.
      {"infinite left bound", 500, 500, -std::numeric_limits<double>::infinity(), 0, 0, 1, kInvalid,
       true, true, false, false},
  };
  for (const Case& c : cases) {
    // The case before may have left a width or height of 0, with which the known mapping could not
    // be set.
    Plot().Image1->SetBounds(0, 0, 500, 500);
    Plot().SetWindow(-1, 1, -2, 2); // a known mapping to compare with
    const double before[4] = {Plot().ScaleX, Plot().ScaleY, Plot().OffsetX, Plot().OffsetY};
    Plot().Image1->SetBounds(0, 0, c.imageWidth, c.imageHeight);
    EXPECT_EQ(ErrorOf([&] { Plot().SetWindow(c.xl, c.xr, c.yb, c.yt); }), c.message) << c.name;
    const double after[4] = {Plot().ScaleX, Plot().ScaleY, Plot().OffsetX, Plot().OffsetY};
    const bool isNew[4] = {c.scaleXNew, c.scaleYNew, c.offsetXNew, c.offsetYNew};
    // Bytes are compared, not values, so a changed sign of zero or a NaN would count as new too.
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(std::memcmp(&before[k], &after[k], sizeof(double)) != 0, isNew[k])
          << c.name << " field " << k;
  }
}

TEST_F(Mapping, PixelOutsideThe32BitRangeIsInvalid) {
  Plot().SetWindow(-9, 9, -8.5, 9.5);
  // 80000000 * 27.78 is about 2.222e9, above the largest 32-bit value, 2147483647.
  EXPECT_EQ(ErrorOf([&] { Plot().PixelX(80000000); }), kInvalid);
  EXPECT_EQ(ErrorOf([&] { Plot().PixelY(-80000000); }), kInvalid);
  EXPECT_EQ(ErrorOf([&] { Plot().PixelX(std::numeric_limits<double>::quiet_NaN()); }), kInvalid);
  // The largest case still in range: 2147222222.2 + 250 rounds to a column some 261000 below the
  // limit.
  EXPECT_EQ(Plot().PixelX(77300000), 2147222472);
}

} // namespace
