/*
 * Writes a bitmap out as a PNG file and reads a PNG file back into pixels. WritePng encodes into a
 * temporary file beside the target and renames it over the target as the last step, so a failed
 * encoding leaves an existing file untouched. ReadPng and PictureOf fill the same Picture form in
 * the same row order, so a file and a bitmap can be compared pixel by pixel.
 */
#include "tools/png_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <png.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include "platform/rtl/sysutils.h"

namespace tools {

namespace {

// The reason comes from errno and is left out when that is 0, so callers clear it before work that
// may fail without setting it.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw rtl::Exception(what + " \"" + path + "\"" +
                       (errno ? ": " + std::string(std::strerror(errno)) : ""));
}

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Encodes into an open file; false on any libpng error.
bool Encode(const vcl::TBitmap& bitmap, std::FILE* file) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> row(std::size_t(bitmap.Width()) * 3);
  // A libpng error in the calls below jumps back here and ends in this branch. The row buffer is
  // made before this point, so the jump skips no destructor.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  // A mostly white picture is long runs of one colour: run-length matching compresses it well
  // at a fraction of the cost of a search for repeated strings.
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < bitmap.Height(); ++y) {
    const std::uint8_t* src = bitmap.ScanLine(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      // Scan lines hold blue first and PNG wants red first: bytes 10, 20, 30 become 30, 20, 10.
      row[x * 3] = src[x * 3 + 2];
      row[x * 3 + 1] = src[x * 3 + 1];
      row[x * 3 + 2] = src[x * 3];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

} // namespace

void WritePng(const vcl::TBitmap& bitmap, const std::string& path) {
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
    throw rtl::Exception("An empty picture cannot be written as PNG");
  // Same folder as the target, since rename cannot cross file systems. mkstemp overwrites the X's
  // in place, so temp then holds the real name.
  std::string temp = path + ".XXXXXX";
  errno = 0;
  const int fd = mkstemp(temp.data());
  if (fd < 0) Fail("Cannot write", path);
  std::unique_ptr<std::FILE, FileCloser> file(fdopen(fd, "wb"));
  if (!file) {
    ::close(fd);
    std::remove(temp.c_str());
    Fail("Cannot write", path);
  }
  errno = 0;
  const bool encoded = Encode(bitmap, file.get());
  // fflush must come before fsync, which sees only what has left the stdio buffer.
  const bool flushed = encoded && std::fflush(file.get()) == 0 && fsync(fd) == 0;
  // mkstemp makes the file private; a picture is for others to read too.
  const bool readable = flushed && fchmod(fd, 0644) == 0;
  file.reset();
  if (!readable || std::rename(temp.c_str(), path.c_str()) != 0) {
    // Removing the file may change errno, and Fail needs the first error.
    const int saved = errno;
    std::remove(temp.c_str());
    errno = saved;
    Fail("Cannot write", path);
  }
}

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
  // With a width of 500, pixel (3, 2) is i = 1003 and its bytes start at 3009.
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

} // namespace tools
