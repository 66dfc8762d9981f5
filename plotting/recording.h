// How an operation of the plot window adds itself to the window's record.
#pragma once

#include <utility>

#include "plotting/draw_record.h"
#include "plotting/graph2d_2005.h"

namespace plotting {

// Held by an operation while it draws. Only the outermost operation of a plot window that has a
// record is wanted there; it is added once it has drawn, so a refused or failed one is not.
class TRecording {
public:
  explicit TRecording(TDraw2D& plot)
      : plot_(plot), wanted_(plot.Record != nullptr && plot.drawing_ == 0) {
    ++plot.drawing_;
  }
  ~TRecording() { --plot_.drawing_; }
  TRecording(const TRecording&) = delete;
  TRecording& operator=(const TRecording&) = delete;

  bool Wanted() const { return wanted_; }
  // Adds the operation with the pen width in force, where it draws with the pen.
  void Add(TRecordedOperation operation);

  // The pixel of a world point, as the operation drew it.
  vcl::TPoint PixelOf(double x, double y) { return {plot_.PixelX(x), plot_.PixelY(y)}; }

private:
  TDraw2D& plot_;
  bool wanted_;
};

} // namespace plotting
