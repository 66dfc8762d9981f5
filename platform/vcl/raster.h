// Which pixels a line or a filled shape covers, clipped to a width x height surface. Every
// function hands its pixels to a sink as row spans sink(y, x0, x1) covering columns x0..x1-1,
// already inside the surface. Clipping is computed, never walked: the work done is bounded by
// the surface's size, whatever the coordinates.
#pragma once

#include <algorithm>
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

// floor(num / den) for den > 0. Products of 32-bit coordinates need 128 bits, but on-screen
// values fit 64, where division is many times cheaper.
inline Wide FloorDiv(Wide num, Wide den) {
  if (num == static_cast<std::int64_t>(num) && den == static_cast<std::int64_t>(den)) {
    const std::int64_t n = static_cast<std::int64_t>(num), d = static_cast<std::int64_t>(den);
    return n / d - (n % d != 0 && n < 0);
  }
  return num / den - (num % den != 0 && num < 0);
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
  // The minor coordinate is monotonic in i, so its in-surface steps are one interval; search
  // for its ends only when they are not already inside.
  auto inside = [&](std::int64_t i) {
    const std::int64_t m = minorAt(i);
    return m >= 0 && m < minorLimit;
  };
  if (!inside(lo) || !inside(hi - 1)) {
    if (dMinor >= 0) {
      lo = detail::FirstTrue(lo, hi, [&](std::int64_t i) { return minorAt(i) >= 0; });
      hi = detail::FirstTrue(lo, hi, [&](std::int64_t i) { return minorAt(i) >= minorLimit; });
    } else {
      lo = detail::FirstTrue(lo, hi, [&](std::int64_t i) { return minorAt(i) < minorLimit; });
      hi = detail::FirstTrue(lo, hi, [&](std::int64_t i) { return minorAt(i) < 0; });
    }
    if (lo >= hi) return;
  }
  // From lo on, step exactly: minor(i) = minor0 + floor(num / den) with num = 2 dMinor i + n - 1
  // and den = 2n, kept as quotient and remainder.
  const std::int64_t den = 2 * n, inc = 2 * dMinor;
  std::int64_t minor = minorAt(lo);
  std::int64_t rem = static_cast<std::int64_t>(static_cast<Wide>(inc) * lo + n - 1 -
                                               static_cast<Wide>(minor - minor0) * den);
  auto step = [&] {
    rem += inc;
    if (rem >= den) {
      rem -= den;
      ++minor;
    } else if (rem < 0) {
      rem += den;
      --minor;
    }
  };
  std::int64_t major = major0 + dir * lo;
  if (!xMajor) {
    for (std::int64_t i = lo; i < hi; ++i, major += dir, step())
      sink(major, minor, minor + 1);
    return;
  }
  // Consecutive pixels on one row go out as one span.
  std::int64_t runStart = major, runMinor = minor;
  for (std::int64_t i = lo; i < hi; ++i, major += dir, step()) {
    if (minor != runMinor) {
      const std::int64_t last = major - dir;
      sink(runMinor, std::min(runStart, last), std::max(runStart, last) + 1);
      runStart = major;
      runMinor = minor;
    }
  }
  const std::int64_t last = major - dir;
  sink(runMinor, std::min(runStart, last), std::max(runStart, last) + 1);
}

namespace detail {

// The crossings ceil(x) of one polygon edge with the rows y0 <= y < y1, row after row.
class EdgeWalk {
public:
  EdgeWalk() = default;
  EdgeWalk(Point p, Point q, std::int64_t firstRow) : den_(q.Y - p.Y) {
    const std::int64_t dx = q.X - p.X;
    step_ = static_cast<std::int64_t>(FloorDiv(dx, den_));
    stepRem_ = dx - step_ * den_;
    // x(y) = num / den with num = p.X den + (y - p.Y) dx, written as ceil - rem / den.
    const Wide num = static_cast<Wide>(p.X) * den_ + static_cast<Wide>(firstRow - p.Y) * dx;
    x_ = static_cast<std::int64_t>(CeilDiv(num, den_));
    rem_ = static_cast<std::int64_t>(static_cast<Wide>(x_) * den_ - num);
  }
  std::int64_t X() const { return x_; }
  void NextRow() {
    x_ += step_;
    rem_ -= stepRem_;
    if (rem_ < 0) {
      rem_ += den_;
      ++x_;
    }
  }

private:
  std::int64_t den_ = 1, step_ = 0, stepRem_ = 0, x_ = 0, rem_ = 0;
};

// The rows from <= y < to of a band crossed by two edges, which almost every row is: the span
// runs from the left crossing to the right one. The walks are worked on as named copies, which
// the compiler keeps in registers while the sink writes pixels (through pointers, or as an
// array, they go through memory row by row), and are stored back for the rows after the band.
template <class Sink>
void FillTwoEdgeBand(Surface s, std::int64_t from, std::int64_t to, EdgeWalk* (&active)[4],
                     Sink& sink) {
  EdgeWalk a = *active[0], b = *active[1];
  for (std::int64_t y = from; y < to; ++y) {
    const std::int64_t left = std::max<std::int64_t>(std::min(a.X(), b.X()), 0);
    const std::int64_t right = std::min(std::max(a.X(), b.X()), s.Width);
    a.NextRow();
    b.NextRow();
    if (left < right) sink(y, left, right);
  }
  *active[0] = a;
  *active[1] = b;
}

} // namespace detail

// Fills a convex polygon by the top-left rule: row y takes the columns x with
// ceil(left crossing) <= x < ceil(right crossing); an edge covers the rows y0 <= y < y1.
template <class Sink> void FillConvex(Surface s, const Point (&v)[4], Sink&& sink) {
  // A row takes columns below its rightmost vertex and from its leftmost one on: a polygon
  // wholly beside the surface, or a surface with no columns, has no row to walk.
  std::int64_t minX = v[0].X, maxX = v[0].X;
  for (const Point& p : v) {
    minX = std::min(minX, p.X);
    maxX = std::max(maxX, p.X);
  }
  if (s.Width <= 0 || maxX <= 0 || minX >= s.Width) return;
  struct Edge {
    std::int64_t top, bottom;
    detail::EdgeWalk walk;
  } edges[4];
  int count = 0;
  // The rows at which the set of crossing edges changes.
  std::int64_t cuts[8];
  int cutCount = 0;
  for (int k = 0; k < 4; ++k) {
    Point p = v[k], q = v[(k + 1) % 4];
    if (p.Y == q.Y) continue;
    if (p.Y > q.Y) std::swap(p, q);
    const std::int64_t top = std::max<std::int64_t>(p.Y, 0), bottom = std::min(q.Y, s.Height);
    if (top >= bottom) continue;
    edges[count++] = {top, bottom, detail::EdgeWalk(p, q, top)};
    cuts[cutCount++] = top;
    cuts[cutCount++] = bottom;
  }
  for (int k = 1; k < cutCount; ++k) // an insertion sort of at most eight
    for (int j = k; j > 0 && cuts[j - 1] > cuts[j]; --j)
      std::swap(cuts[j - 1], cuts[j]);
  for (int c = 0; c + 1 < cutCount; ++c) {
    const std::int64_t from = cuts[c], to = cuts[c + 1];
    detail::EdgeWalk* active[4];
    int n = 0;
    for (int k = 0; k < count; ++k)
      if (edges[k].top <= from && to <= edges[k].bottom) active[n++] = &edges[k].walk;
    if (n == 2) {
      detail::FillTwoEdgeBand(s, from, to, active, sink);
      continue;
    }
    // A convex polygon crosses a row at two edges, or at four where two vertices meet it; the
    // span runs from the leftmost crossing to the rightmost.
    for (std::int64_t y = from; y < to; ++y) {
      std::int64_t left = s.Width, right = 0;
      for (int k = 0; k < n; ++k) {
        left = std::min(left, active[k]->X());
        right = std::max(right, active[k]->X());
        active[k]->NextRow();
      }
      left = std::max<std::int64_t>(left, 0);
      right = std::min(right, s.Width);
      if (n >= 2 && left < right) sink(y, left, right);
    }
  }
}

// Two-pixel line from a to b, the same set in either direction: a 2 x 2 cap at each end
// (columns x-1..x, rows y-1..y) and, for a slanted line, the band between them.
//
// The band is a quadrilateral: the segment's two sides, each moved across the line by half the
// pen's width. With len = |b - a|, (wx, wy) = 2 (|dy|, |dx|) / len is the pen's whole width laid
// across the line, measured along x and along y; a side lies (wx/2, wy/2) from the line, each
// part strictly between 0 and 1 for a slanted line. Corners must be whole pixels, and FillConvex
// takes columns and rows half-open ([left, right), [top, bottom)), so the two sides round
// differently:
//   n = round(wx/2, wy/2)             the side towards -x, to the nearest pixel;
//   w = round((wx+1)/2, (wy+1)/2)     the side towards +x, half a pixel further out.
// Each part of w lies strictly between 1/2 and 3/2, so w is (1, 1). A part of n is 1 where
// that part of the half width is at least 1/2: |dy| / len >= 1/2 exactly when 3 dy^2 >= dx^2.
// The comparison is made on integers, as near ties (dx^2 - 3 dy^2 = 1) lie closer to 1/2 than
// a Double can tell. The two corners at an end thus lie n + w apart along each axis: one pixel
// where that part of the half width is below 1/2, two where it is above, as the caps span
// x-1..x and y-1..y.
// For dx, dy > 0 (right and down) the -x side lies below the line and the +x side above it:
// offA = (-n.X, +n.Y), offB = (+w.X, -w.Y). The sign changes for dx < 0 and dy < 0 keep n on
// the -x side and w on the +x side in every direction, with the y parts on the sides' own sides
// of the line, and make a line and its reverse the same quadrilateral.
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
  // Differences of 32-bit coordinates: three times a square fits 128 bits.
  const detail::Wide dx2 = detail::Wide{dx} * dx, dy2 = detail::Wide{dy} * dy;
  Point n{3 * dy2 >= dx2 ? 1 : 0, 3 * dx2 >= dy2 ? 1 : 0};
  Point w{1, 1};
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
