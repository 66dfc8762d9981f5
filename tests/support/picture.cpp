/*
 * Turns a PNG file or a bitmap into the same row-by-row list of colour values, so that the two can
 * be compared directly. Reading a PNG takes two steps, header first and pixels second, and a
 * failure in either throws rtl::Exception.
 */
#include "tests/support/picture.h"

#include <png.h>

#include "platform/rtl/sysutils.h"

Picture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    throw rtl::Exception("Cannot read \"" + path + "\": " + image.message);
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> buffer(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, buffer.data(), 0, nullptr))
    throw rtl::Exception("Cannot read \"" + path + "\": " + image.message);
  Picture p;
  p.Width = int(image.width);
  p.Height = int(image.height);
  p.Pixels.resize(std::size_t(p.Width) * p.Height);
  // The row stride of 0 passed above means rows without padding, so pixel i starts at byte 3i.
  for (std::size_t i = 0; i < p.Pixels.size(); ++i)
    p.Pixels[i] = vcl::RGB(buffer[i * 3], buffer[i * 3 + 1], buffer[i * 3 + 2]);
  return p;
}

Picture PictureOf(const vcl::TBitmap& bitmap) {
  Picture p;
  p.Width = bitmap.Width();
  p.Height = bitmap.Height();
  p.Pixels.reserve(std::size_t(p.Width) * p.Height);
  for (int y = 0; y < p.Height; ++y)
    for (int x = 0; x < p.Width; ++x)
      p.Pixels.push_back(bitmap.Pixel(x, y));
  return p;
}
