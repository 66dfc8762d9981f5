// Small value types shared by the component library.
#pragma once

namespace vcl {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

} // namespace vcl
