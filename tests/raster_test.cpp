// Which pixels lines cover: the one-pixel rule with its ties, the two-pixel band with its caps,
// and clipping that never moves a pixel.
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/vcl/raster.h"
#include "tests/support/pixels.h"

namespace {

using vcl::raster::Point;
using vcl::raster::Surface;
using Pixels = PixelSet;

// A surface large enough around the origin that nothing drawn in these tests is clipped.
constexpr std::int64_t kReach = 1000;

Pixels Unclipped(bool wide, Point a, Point b) {
  Pixels shifted, out;
  const Surface big{2 * kReach, 2 * kReach};
  const Point sa{a.X + kReach, a.Y + kReach}, sb{b.X + kReach, b.Y + kReach};
  if (wide)
    vcl::raster::WideLine(big, sa, sb, CollectPixels{&shifted});
  else
    vcl::raster::ThinLine(big, sa, sb, CollectPixels{&shifted});
  for (auto [x, y] : shifted)
    out.insert({x - kReach, y - kReach});
  return out;
}

Pixels Clipped(bool wide, Surface s, Point a, Point b) {
  Pixels out;
  if (wide)
    vcl::raster::WideLine(s, a, b, CollectPixels{&out});
  else
    vcl::raster::ThinLine(s, a, b, CollectPixels{&out});
  return out;
}

TEST(ThinLine, EveryOctantBothDirectionsWithTies) {
  struct Case {
    Point a, b;
    Pixels pixels;
  } cases[] = {
      {{32, 32}, {36, 33}, {{32, 32}, {33, 32}, {34, 32}, {35, 33}}},
      {{36, 33}, {32, 32}, {{36, 33}, {35, 33}, {34, 32}, {33, 32}}},
      {{0, 0}, {4, -1}, {{0, 0}, {1, 0}, {2, -1}, {3, -1}}},
      {{0, 0}, {-4, 1}, {{0, 0}, {-1, 0}, {-2, 0}, {-3, 1}}},
      {{0, 0}, {-4, -1}, {{0, 0}, {-1, 0}, {-2, -1}, {-3, -1}}},
      {{0, 0}, {1, 4}, {{0, 0}, {0, 1}, {0, 2}, {1, 3}}},
      {{1, 4}, {0, 0}, {{1, 4}, {1, 3}, {0, 2}, {0, 1}}},
      {{0, 0}, {-1, 4}, {{0, 0}, {0, 1}, {-1, 2}, {-1, 3}}},
      {{0, 0}, {1, -4}, {{0, 0}, {0, -1}, {0, -2}, {1, -3}}},
      {{0, 0}, {-1, -4}, {{0, 0}, {0, -1}, {-1, -2}, {-1, -3}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{3, 0}, {0, 3}, {{3, 0}, {2, 1}, {1, 2}}},
      {{5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
      {{2, 1}, {2, 5}, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
      {{4, 4}, {5, 4}, {{4, 4}}},
      {{4, 4}, {4, 4}, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Unclipped(false, c.a, c.b), c.pixels)
        << "(" << c.a.X << "," << c.a.Y << ")->(" << c.b.X << "," << c.b.Y << ")";
}

Pixels Rows(std::initializer_list<std::tuple<int, int, int>> rows) {
  Pixels out;
  for (auto [y, x0, x1] : rows)
    for (int x = x0; x <= x1; ++x)
      out.insert({x, y});
  return out;
}

TEST(WideLine, CapsAndBandInEitherDirection) {
  struct Case {
    Point a, b;
    Pixels pixels;
  } cases[] = {
      {{24, 2},
       {34, 6},
       Rows({{1, 23, 24}, {2, 23, 27}, {3, 24, 29}, {4, 27, 32}, {5, 29, 34}, {6, 32, 34}})},
      {{2, 5}, {6, 5}, Rows({{4, 1, 6}, {5, 1, 6}})},
      {{6, 5}, {2, 5}, Rows({{4, 1, 6}, {5, 1, 6}})},
      {{3, 1}, {3, 4}, Rows({{0, 2, 3}, {1, 2, 3}, {2, 2, 3}, {3, 2, 3}, {4, 2, 3}})},
      {{3, 3}, {3, 3}, Rows({{2, 2, 3}, {3, 2, 3}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Unclipped(true, c.a, c.b), c.pixels) << c.a.X << "," << c.a.Y;
    EXPECT_EQ(Unclipped(true, c.b, c.a), c.pixels) << "reversed " << c.a.X << "," << c.a.Y;
  }
}

// Directions a hair from the tie |dy| / len = 1/2 (dx^2 - 3 dy^2 = 1), whose half widths a Double
// rounds to exactly 1/2, and one so steep that it rounds |dy| / len to 1: the band's corners lie
// where the half width rounds to the nearest pixel. The expected pixels are the caps and the
// quadrilateral with corners a + offA, a + offB, b + offB, b + offA, seen near a.
TEST(WideLine, NearTiesRoundToTheNearestPixel) {
  struct Case {
    Point d, offA, offB;
  } cases[] = {
      {{7, 4}, {0, 1}, {1, -1}}, // the same side of the tie, far enough for a Double
      {{189750626, 109552575}, {0, 1}, {1, -1}},
      {{109552575, 189750626}, {-1, 0}, {1, -1}},
      {{-708158977, 408855776}, {0, -1}, {1, 1}},
      {{708158977, -408855776}, {1, 1}, {0, -1}},
      {{1, 2000000000}, {-1, 0}, {1, -1}},
  };
  const Surface window{40, 40};
  const Point a{20, 20};
  for (const Case& c : cases) {
    const Point b{a.X + c.d.X, a.Y + c.d.Y};
    Pixels expected;
    for (Point end : {a, b})
      vcl::raster::FillRect(window, end.X - 1, end.Y - 1, end.X + 1, end.Y + 1,
                            CollectPixels{&expected});
    const Point quad[4] = {{a.X + c.offA.X, a.Y + c.offA.Y},
                           {a.X + c.offB.X, a.Y + c.offB.Y},
                           {b.X + c.offB.X, b.Y + c.offB.Y},
                           {b.X + c.offA.X, b.Y + c.offA.Y}};
    vcl::raster::FillConvex(window, quad, CollectPixels{&expected});
    EXPECT_EQ(Clipped(true, window, a, b), expected) << c.d.X << "," << c.d.Y;
    EXPECT_EQ(Clipped(true, window, b, a), expected) << "reversed " << c.d.X << "," << c.d.Y;
  }
}

TEST(WideLine, SameSetInEitherDirection) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-40, 40);
  for (int i = 0; i < 2000; ++i) {
    const Point a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
    ASSERT_EQ(Unclipped(true, a, b), Unclipped(true, b, a))
        << a.X << "," << a.Y << " " << b.X << "," << b.Y;
  }
}

TEST(WideLine, TriangleOutlineHasNoGapsAtJoins) {
  // Every pixel of each one-pixel side lies inside the two-pixel outline.
  const Point v[3] = {{472, 208}, {417, 236}, {333, 153}};
  Pixels wide, thin;
  for (int k = 0; k < 3; ++k) {
    Pixels side = Unclipped(true, v[k], v[(k + 1) % 3]);
    wide.insert(side.begin(), side.end());
    side = Unclipped(false, v[k], v[(k + 1) % 3]);
    thin.insert(side.begin(), side.end());
  }
  for (const auto& p : thin)
    EXPECT_TRUE(wide.count(p)) << p.first << "," << p.second;
}

// Clipping to the surface keeps exactly the unclipped line's pixels that lie on it.
TEST(Clipping, MovesNoPixel) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> coord(-300, 300), size(1, 30);
  for (bool wide : {false, true}) {
    for (int i = 0; i < 3000; ++i) {
      const Surface s{size(rng), size(rng)};
      const Point a{coord(rng), coord(rng)}, b{coord(rng), coord(rng)};
      Pixels expected;
      for (auto p : Unclipped(wide, a, b))
        if (p.first >= 0 && p.first < s.Width && p.second >= 0 && p.second < s.Height)
          expected.insert(p);
      ASSERT_EQ(Clipped(wide, s, a, b), expected)
          << (wide ? "wide " : "thin ") << a.X << "," << a.Y << " -> " << b.X << "," << b.Y
          << " on " << s.Width << "x" << s.Height;
    }
  }
}

TEST(Clipping, FarCoordinatesCostNoMoreThanTheSurface) {
  const Surface s{500, 500};
  const std::int64_t far = 2000000000;
  // Horizontal through the surface: row 5 entirely, nothing else.
  Pixels row;
  for (int x = 0; x < 500; ++x)
    row.insert({x, 5});
  EXPECT_EQ(Clipped(false, s, {-far, 5}, {far, 5}), row);
  // A slanted line between the 32-bit extremes crosses the surface on its diagonal.
  for (bool wide : {false, true}) {
    const Pixels p = Clipped(wide, s, {-far - 147483648, -far - 147483648}, {far, far});
    EXPECT_GE(p.size(), 500u);
    EXPECT_LE(p.size(), 2000u);
    EXPECT_TRUE(p.count({250, 250}));
  }
  // Entirely outside: nothing.
  EXPECT_TRUE(Clipped(false, s, {-far, -far}, {far, -far + 1}).empty());
  EXPECT_TRUE(Clipped(true, s, {-far, 600}, {far, 600}).empty());
}

} // namespace
