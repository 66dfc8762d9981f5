// Which pixels a line or a filled shape covers, clipped to a width x height surface. Every
// function hands its pixels to a sink as row spans sink(y, x0, x1) covering columns x0..x1-1,
// already inside the surface. Clipping is computed, never walked: the work done is bounded by
// the surface's size, whatever the coordinates.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vcl::raster {

struct Point {
  std::int64_t X = 0;
  std::int64_t Y = 0;
};

struct Surface {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
};

namespace detail {

using Wide = __int128;

// floor(num / den) for den > 0.
inline Wide FloorDiv(Wide num, Wide den) {
  Wide q = num / den;
  if (num % den != 0 && num < 0) --q;
  return q;
}
inline Wide CeilDiv(Wide num, Wide den) {
  return -FloorDiv(-num, den);
}

// The nearest integer to t / n (n > 0); an exact half goes to the smaller one.
inline std::int64_t RoundHalfDown(Wide t, Wide n) {
  return static_cast<std::int64_t>(FloorDiv(2 * t + n - 1, 2 * n));
}

// The first i in [lo, hi) for which pred(i) holds, given that pred is false then true; hi if none.
template <class Pred> std::int64_t FirstTrue(std::int64_t lo, std::int64_t hi, Pred pred) {
  while (lo < hi) {
    const std::int64_t mid = lo + (hi - lo) / 2;
    if (pred(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// The steps i in [0, n) with 0 <= start + dir * i < limit, dir being +1 or -1.
inline void ClipSteps(std::int64_t start, int dir, std::int64_t limit, std::int64_t n,
                      std::int64_t& lo, std::int64_t& hi) {
  if (dir > 0) {
    lo = std::max<std::int64_t>(lo, -start);
    hi = std::min<std::int64_t>(hi, limit - start);
  } else {
    lo = std::max<std::int64_t>(lo, start - limit + 1);
    hi = std::min<std::int64_t>(hi, start + 1);
  }
  hi = std::min(hi, n);
}

} // namespace detail

template <class Sink>
void FillRect(Surface s, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
              Sink&& sink) {
  x0 = std::max<std::int64_t>(x0, 0);
  y0 = std::max<std::int64_t>(y0, 0);
  x1 = std::min(x1, s.Width);
  y1 = std::min(y1, s.Height);
  if (x0 >= x1) return;
  for (std::int64_t y = y0; y < y1; ++y)
    sink(y, x0, x1);
}

// One-pixel line from a up to, not including, b: one pixel for each position along the major
// axis (x when |dx| >= |dy|); the other coordinate is the ideal line's value rounded to the
// nearest integer, an exact half going to the smaller coordinate in either direction.
template <class Sink> void ThinLine(Surface s, Point a, Point b, Sink&& sink) {
  using detail::Wide;
  const std::int64_t dx = b.X - a.X, dy = b.Y - a.Y;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  const std::int64_t major0 = xMajor ? a.X : a.Y, minor0 = xMajor ? a.Y : a.X;
  const std::int64_t dMajor = xMajor ? dx : dy, dMinor = xMajor ? dy : dx;
  const std::int64_t majorLimit = xMajor ? s.Width : s.Height;
  const std::int64_t minorLimit = xMajor ? s.Height : s.Width;
  const std::int64_t n = dMajor < 0 ? -dMajor : dMajor;
  if (n == 0) return;
  const int dir = dMajor < 0 ? -1 : 1;
  auto minorAt = [&](std::int64_t i) {
    return minor0 + detail::RoundHalfDown(static_cast<Wide>(dMinor) * i, n);
  };

  std::int64_t lo = 0, hi = n;
  detail::ClipSteps(major0, dir, majorLimit, n, lo, hi);
  if (lo >= hi) return;
  // The minor coordinate is monotonic in i, so its in-surface steps are one interval.
  if (dMinor >= 0) {
    lo = detail::FirstTrue(lo, hi, [&](std::int64_t i) { return minorAt(i) >= 0; });
    hi = detail::FirstTrue(lo, hi, [&](std::int64_t i) { return minorAt(i) >= minorLimit; });
  } else {
    lo = detail::FirstTrue(lo, hi, [&](std::int64_t i) { return minorAt(i) < minorLimit; });
    hi = detail::FirstTrue(lo, hi, [&](std::int64_t i) { return minorAt(i) < 0; });
  }
  for (std::int64_t i = lo; i < hi;) {
    const std::int64_t major = major0 + dir * i, minor = minorAt(i);
    if (!xMajor) {
      sink(major, minor, minor + 1);
      ++i;
      continue;
    }
    // Consecutive pixels on one row go out as one span.
    std::int64_t j = i + 1;
    while (j < hi && minorAt(j) == minor)
      ++j;
    const std::int64_t last = major0 + dir * (j - 1);
    sink(minor, std::min(major, last), std::max(major, last) + 1);
    i = j;
  }
}

// Fills a convex polygon by the top-left rule: row y takes the columns x with
// ceil(left crossing) <= x < ceil(right crossing); an edge covers the rows y0 <= y < y1.
template <class Sink> void FillConvex(Surface s, const Point (&v)[4], Sink&& sink) {
  using detail::Wide;
  std::int64_t yMin = v[0].Y, yMax = v[0].Y;
  for (const Point& p : v) {
    yMin = std::min(yMin, p.Y);
    yMax = std::max(yMax, p.Y);
  }
  yMin = std::max<std::int64_t>(yMin, 0);
  yMax = std::min(yMax, s.Height);
  for (std::int64_t y = yMin; y < yMax; ++y) {
    std::int64_t crossings[4];
    int count = 0;
    for (int k = 0; k < 4; ++k) {
      Point p = v[k], q = v[(k + 1) % 4];
      if (p.Y == q.Y) continue;
      if (p.Y > q.Y) std::swap(p, q);
      if (y < p.Y || y >= q.Y) continue;
      const Wide num =
          static_cast<Wide>(p.X) * (q.Y - p.Y) + static_cast<Wide>(y - p.Y) * (q.X - p.X);
      crossings[count++] = static_cast<std::int64_t>(detail::CeilDiv(num, q.Y - p.Y));
    }
    for (int k = 1; k < count; ++k) // at most four: an insertion sort
      for (int j = k; j > 0 && crossings[j - 1] > crossings[j]; --j)
        std::swap(crossings[j - 1], crossings[j]);
    for (int k = 0; k + 1 < count; k += 2) {
      const std::int64_t x0 = std::max<std::int64_t>(crossings[k], 0);
      const std::int64_t x1 = std::min(crossings[k + 1], s.Width);
      if (x0 < x1) sink(y, x0, x1);
    }
  }
}

// Two-pixel line from a to b, the same set in either direction: a 2 x 2 cap at each end
// (columns x-1..x, rows y-1..y) and, for a slanted line, the band between them.
template <class Sink> void WideLine(Surface s, Point a, Point b, Sink&& sink) {
  auto cap = [&](Point p) { FillRect(s, p.X - 1, p.Y - 1, p.X + 1, p.Y + 1, sink); };
  const std::int64_t dx = b.X - a.X, dy = b.Y - a.Y;
  if (dx == 0 || dy == 0) {
    FillRect(s, std::min(a.X, b.X) - 1, std::min(a.Y, b.Y) - 1, std::max(a.X, b.X) + 1,
             std::max(a.Y, b.Y) + 1, sink);
    return;
  }
  cap(a);
  cap(b);
  const double len = std::hypot(static_cast<double>(dx), static_cast<double>(dy));
  const double wx = 2.0 * static_cast<double>(dy < 0 ? -dy : dy) / len;
  const double wy = 2.0 * static_cast<double>(dx < 0 ? -dx : dx) / len;
  auto r = [](double v) { return static_cast<std::int64_t>(std::round(v)); };
  Point n{r(wx / 2), r(wy / 2)};
  Point w{r((wx + 1) / 2), r((wy + 1) / 2)};
  if (dx < 0) {
    n.Y = -n.Y;
    w.Y = -w.Y;
  }
  if (dy < 0) {
    std::swap(n, w);
    n.X = -n.X;
    w.X = -w.X;
  }
  const Point offA{-n.X, n.Y}, offB{w.X, -w.Y};
  const Point quad[4] = {{a.X + offA.X, a.Y + offA.Y},
                         {a.X + offB.X, a.Y + offB.Y},
                         {b.X + offB.X, b.Y + offB.Y},
                         {b.X + offA.X, b.Y + offA.Y}};
  FillConvex(s, quad, sink);
}

} // namespace vcl::raster
