/*
 * Paints each source pixel as factor spans: at factor 3, pixel (2, 1) fills columns 6 to 8 of rows
 * 3 to 5.
 */
#include "picture/scaled_bitmap.h"

namespace tools {

void ScaleBitmap(const vcl::TBitmap& source, int factor, vcl::TBitmap& target) {
  // The target must be another bitmap, as it is resized before the source is read.
  target.SetSize(source.Width() * factor, source.Height() * factor);
  for (int y = 0; y < source.Height(); ++y)
    for (int x = 0; x < source.Width(); ++x)
      for (int row = y * factor; row < (y + 1) * factor; ++row)
        target.FillSpan(row, x * factor, (x + 1) * factor, source.Pixel(x, y));
}

} // namespace tools
