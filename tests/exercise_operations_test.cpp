// What exercises add to the plotting operations: the product of two matrices, degrees to
// radians, and labels at world points.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "platform/rtl/extended_bits.h"
#include "tests/support/expect_error.h"
#include "tests/support/headless_app.h"
#include "tests/support/picture.h"

namespace {

using plotting::TMatrix3;
using plotting::TPoint3;

using ExerciseOperations = HeadlessApp;

bool SameBits(const TMatrix3& a, const TMatrix3& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TMatrix3 Translation(double x, double y) {
  TMatrix3 m;
  plotting::Draw2D->TranslationMatrix({x, y, 1}, m);
  return m;
}

TMatrix3 Rotation(double angle) {
  TMatrix3 m;
  plotting::Draw2D->RotationMatrix(angle, m);
  return m;
}

// A point times the product is moved first by the left factor, then by the right one.
TEST_F(ExerciseOperations, ProductComposesLeftFactorFirst) {
  TMatrix3 reflectX;
  Plot().ReflectionXMatrix(reflectX);
  const struct {
    const char* name;
    TMatrix3 first, then;
    TPoint3 point, image;
  } cases[] = {
      {"shift, then reflect in x", Translation(1, 2), reflectX, {0, 0, 1}, {1, -2, 1}},
      {"reflect in x, then shift", reflectX, Translation(1, 2), {0, 0, 1}, {1, 2, 1}},
      {"shift, then shift", Translation(1, 2), Translation(-4, 0.5), {3, 3, 1}, {0, 5.5, 1}},
      {"quarter turn, then shift",
       Rotation(Plot().DegreesToRadians(90)),
       Translation(10, 0),
       {0, 0, 1},
       {10, 0, 1}},
  };
  for (const auto& c : cases) {
    TMatrix3 product;
    Plot().MatrixTimesMatrix(c.first, c.then, product);
    TPoint3 image;
    Plot().PointTimesMatrix(c.point, product, image);
    EXPECT_EQ(image.x, c.image.x) << c.name;
    EXPECT_EQ(image.y, c.image.y) << c.name;
    EXPECT_EQ(image.w, c.image.w) << c.name;
  }
}

// Each row of the product is that row of the left factor times the right one, bit for bit, and
// the output may be either factor.
TEST_F(ExerciseOperations, ProductRowsArePointsTimesTheRightFactor) {
  const TMatrix3 a = Rotation(0.7), b = Translation(-5.5, 1.0 / 3);
  TMatrix3 product;
  Plot().MatrixTimesMatrix(a, b, product);
  for (int r = 0; r < 3; ++r) {
    TPoint3 row;
    Plot().PointTimesMatrix({a.M[r][0], a.M[r][1], a.M[r][2]}, b, row);
    EXPECT_EQ(rtl::BitCast<std::uint64_t>(row.x), rtl::BitCast<std::uint64_t>(product.M[r][0]));
    EXPECT_EQ(rtl::BitCast<std::uint64_t>(row.y), rtl::BitCast<std::uint64_t>(product.M[r][1]));
    EXPECT_EQ(rtl::BitCast<std::uint64_t>(row.w), rtl::BitCast<std::uint64_t>(product.M[r][2]));
  }
  TMatrix3 left = a, right = b;
  Plot().MatrixTimesMatrix(left, b, left);
  Plot().MatrixTimesMatrix(a, right, right);
  EXPECT_TRUE(SameBits(left, product));
  EXPECT_TRUE(SameBits(right, product));
}

TEST_F(ExerciseOperations, ProductOfInfinitiesIsAnInvalidOperation) {
  const double inf = std::numeric_limits<double>::infinity();
  TMatrix3 a = Translation(0, 0), b = Translation(0, 0), out;
  a.M[0][0] = inf;
  b.M[0][0] = 0; // inf x 0
  EXPECT_EQ(ErrorOf([&] { Plot().MatrixTimesMatrix(a, b, out); }), kInvalid);
}

// The Doubles nearest to degrees x pi / 180 for the angles a course draws with, and the signs
// kept.
TEST_F(ExerciseOperations, DegreesToRadians) {
  const struct {
    double degrees;
    std::uint64_t radians; // the bits of the Double
  } cases[] = {
      {0, 0x0000000000000000},    {-0.0, 0x8000000000000000}, {180, 0x400921FB54442D18},
      {-180, 0xC00921FB54442D18}, {90, 0x3FF921FB54442D18},   {360, 0x401921FB54442D18},
      {30, 0x3FE0C152382D7366},   {45, 0x3FE921FB54442D18},   {1, 0x3F91DF46A2529D39},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rtl::BitCast<std::uint64_t>(Plot().DegreesToRadians(c.degrees)), c.radians)
        << c.degrees;
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Plot().DegreesToRadians(inf), inf);
  // Degrees x pi overflows a Double here, not the extended format.
  EXPECT_EQ(Plot().DegreesToRadians(1.7e308), 1.7e308 / 180 * 3.141592653589793);
}

// A label is the canvas's text at the world point's pixel, in its own colour.
TEST_F(ExerciseOperations, LabelIsTheCanvasTextAtThePointsPixel) {
  Plot().SetWindow(-10, 10, -10, 10);
  Plot().Label(2.5, 4, "A'", 0, 0, 160);

  vcl::TBitmap expected;
  expected.SetSize(500, 500);
  vcl::TCanvas canvas(expected);
  canvas.Font->Color = vcl::RGB(0, 0, 160);
  canvas.TextOut(Plot().PixelX(2.5), Plot().PixelY(4), "A'");
  EXPECT_TRUE(PictureOf(Surface()).Pixels == PictureOf(expected).Pixels);
  EXPECT_EQ(Canvas().Font->Color, vcl::RGB(0, 0, 160));
}

TEST_F(ExerciseOperations, LabelDrawsTheUpperHalfOfItsCodePage) {
  Plot().SetWindow(-10, 10, -10, 10);
  Plot().Label(0, 0, "60\u00B0 \u00D7 2", 0, 0, 0); // degree and multiplication signs

  vcl::TBitmap expected;
  expected.SetSize(500, 500);
  vcl::TCanvas canvas(expected);
  canvas.Font->Color = vcl::RGB(0, 0, 0);
  canvas.TextOut(250, 250, "60\xB0 \xD7 2");
  EXPECT_TRUE(PictureOf(Surface()).Pixels == PictureOf(expected).Pixels);
}

// A text the font cannot draw is refused whole: nothing drawn, the font's colour kept.
TEST_F(ExerciseOperations, LabelRefusesWhatTheFontCannotDraw) {
  Plot().SetWindow(-10, 10, -10, 10);
  const struct {
    const char* name;
    std::string text;
    const char* message;
  } cases[] = {
      {"a character outside the code page", "P\u2032", "cannot draw U+2032 (character 2"},
      {"a control character", "A\tB", "cannot draw U+0009 (character 2"},
      {"the euro sign, which the axes' face lacks", "\u20AC", "cannot draw U+20AC"},
      {"a lone continuation byte", "A\x80", "not UTF-8 (byte 2)"},
      {"a cut sequence", "\xC3", "not UTF-8 (byte 1)"},
      {"an overlong slash", "\xC0\xAF", "not UTF-8 (byte 1)"},
      {"a surrogate", "\xED\xA0\x80", "not UTF-8 (byte 1)"},
  };
  const Picture before = PictureOf(Surface());
  const vcl::TColor colour = Canvas().Font->Color;
  for (const auto& c : cases) {
    const std::string error = ErrorOf([&] { Plot().Label(1, 1, c.text, 255, 0, 0); });
    EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
    EXPECT_EQ(error.rfind("Label: ", 0), 0u) << c.name;
  }
  EXPECT_TRUE(PictureOf(Surface()).Pixels == before.Pixels);
  EXPECT_EQ(Canvas().Font->Color, colour);
}

TEST_F(ExerciseOperations, LabelAtAPointOutsideThe32BitRangeIsAnInvalidOperation) {
  Plot().SetWindow(-10, 10, -10, 10);
  EXPECT_EQ(ErrorOf([] { Plot().Label(1e300, 0, "A", 0, 0, 0); }), kInvalid);
  EXPECT_EQ(
      ErrorOf([] { Plot().Label(0, std::numeric_limits<double>::quiet_NaN(), "A", 0, 0, 0); }),
      kInvalid);
}

} // namespace
