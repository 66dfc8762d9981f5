/*
 * Decodes a PNG with libpng's simplified API, header first and pixels second, then copies the
 * pixels into the bitmap one by one.
 */
#include "picture/png_read.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "platform/rtl/sysutils.h"

namespace tools {

void ReadPng(const std::string& path, vcl::TBitmap& bitmap) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  const auto fail = [&](const char* reason) {
    const std::string message =
        "cannot read the picture \"" + rtl::Printable(path) + "\": " + reason;
    // Needed when the size is refused: the reader opened for the header is still held then.
    png_image_free(&image);
    throw rtl::Exception(message);
  };
  if (!png_image_begin_read_from_file(&image, path.c_str())) fail(image.message);
  // The size a 500 x 500 picture enlarged 8 times stays far below.
  if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384)
    fail("its size is not that of a picture of the plot");
  image.format = PNG_FORMAT_BGR;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) fail(image.message);
  // Every failure throws before this line, so the caller's bitmap then keeps its old contents.
  bitmap.SetPixelFormat(vcl::TPixelFormat::pf24bit);
  bitmap.SetSize(int(image.width), int(image.height));
  for (int y = 0; y < int(image.height); ++y)
    for (int x = 0; x < int(image.width); ++x) {
      // Rows are packed without padding: in a picture 10 wide, x = 2, y = 1 starts at byte (1 * 10
      // + 2) * 3 = 36.
      const png_byte* p = &pixels[(std::size_t(y) * image.width + std::size_t(x)) * 3];
      bitmap.FillSpan(y, x, x + 1, vcl::RGB(p[2], p[1], p[0]));
    }
}

} // namespace tools
