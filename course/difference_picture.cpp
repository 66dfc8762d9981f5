/*
 * Compares two pictures pixel by pixel, either for a plain yes or no or by painting a third
 * picture that shows where they part.
 */
#include "course/difference_picture.h"

#include <cstring>

namespace course {

namespace {
constexpr vcl::TColor kMarked = vcl::RGB(255, 0, 255);

// A quarter of the colour's way from white: 255 - (255 - c) / 4 for each of red, green, blue.
vcl::TColor Ghost(vcl::TColor c) {
  vcl::TColor ghost = 0;
  // Black, 0, becomes 255 - 255 / 4 = 192, while white stays 255.
  for (int shift = 0; shift < 24; shift += 8)
    ghost |= vcl::TColor(255 - (255 - (c >> shift & 0xFF)) / 4) << shift;
  return ghost;
}
} // namespace

bool SamePicture(const vcl::TBitmap& a, const vcl::TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  // Three bytes a pixel are compared, so both bitmaps must be 24-bit; padding at a row's end is
  // not looked at.
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.ScanLine(y), b.ScanLine(y), std::size_t(a.Width()) * 3) != 0) return false;
  return true;
}

void DifferencePicture(const vcl::TBitmap& student, const vcl::TBitmap& expected,
                       vcl::TBitmap& out) {
  out.SetPixelFormat(vcl::TPixelFormat::pf24bit);
  out.SetSize(student.Width(), student.Height());
  for (int y = 0; y < student.Height(); ++y)
    for (int x = 0; x < student.Width(); ++x) {
      const vcl::TColor s = student.Pixel(x, y), e = expected.Pixel(x, y);
      // Where the two differ and the student's pixel is white, the expected one cannot be white,
      // hence its ghost.
      const vcl::TColor c = s == e ? s : s != vcl::clWhite ? kMarked : Ghost(e);
      out.FillSpan(y, x, x + 1, c);
    }
}

} // namespace course
