// floor-picture FILE.png: the least a picture tool can do for the same picture, the floor that
// quavenor-render is measured against: a 500 x 500 white RGB picture, the scene's lines drawn
// with a plain Bresenham loop (the two axes, their 33 ticks and the six triangles), written with
// libpng at the settings quavenor-render uses. No start-up, no fonts, no texts.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <png.h>
#include <zlib.h>

namespace {

constexpr int kSize = 500;

// Pixels lie row by row from the top, three bytes each in the order red, green, blue. Filling with
// 0xFF makes the picture white.
struct Picture {
  std::vector<unsigned char> rgb = std::vector<unsigned char>(kSize * kSize * 3, 0xFF);
  void Set(int x, int y, unsigned color) {
    // Callers may pass coordinates just outside: the vertical axis starts at row 500, one below
    // the last row, and that pixel is dropped here.
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    unsigned char* p = &rgb[(std::size_t(y) * kSize + x) * 3];
    // The colour's low byte is red, so 0x0000FF is stored as 255, 0, 0.
    p[0] = color & 0xFF, p[1] = color >> 8 & 0xFF, p[2] = color >> 16 & 0xFF;
  }
  // The end pixel is not drawn, and a line whose two ends coincide draws nothing. From (0, 0) to
  // (2, 1) it sets (0, 0) and (1, 1), then stops on reaching the end.
  void Line(int x0, int y0, int x1, int y1, unsigned color) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    for (int err = dx + dy; x0 != x1 || y0 != y1;) {
      Set(x0, y0, color);
      // Taken once before either step, so that both tests judge the same error; when both hold,
      // the step is diagonal.
      const int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }
  // Each side starts where the previous one ended, so the corners that Line leaves out are still
  // drawn.
  void Triangle(const int (&v)[6], unsigned color) {
    Line(v[0], v[1], v[2], v[3], color);
    Line(v[2], v[3], v[4], v[5], color);
    Line(v[4], v[5], v[0], v[1], color);
  }
};

void Draw(Picture& p) {
  constexpr unsigned kRed = 0x0000FF;
  p.Line(0, 264, 500, 264, kRed);
  p.Line(250, 500, 250, 0, kRed);
  // Ticks for x from -8 to 7, at 250 + 27.78 * x rounded: -8 gives 28 and 7 gives 444.
  const int columns[] = {28,  56,  83,  111, 139, 167, 194, 222,
                         250, 278, 306, 333, 361, 389, 417, 444};
  for (int c : columns)
    p.Line(c, 261, c, 267, kRed);
  const int rows[] = {486, 458, 431, 403, 375, 347, 319, 292, 264,
                      236, 208, 181, 153, 125, 97,  69,  42};
  for (int r : rows)
    p.Line(247, r, 253, r, kRed);
  // Pixel corners of the original, then of its images in the order of kIsometries. Vertex (8, 2)
  // becomes 250 + 222.2 = 472 and 263.9 - 55.6 = 208.
  const int triangles[6][6] = {
      {472, 208, 417, 236, 333, 153}, {319, 278, 264, 306, 181, 222},
      {472, 319, 417, 292, 333, 375}, {28, 208, 83, 236, 167, 153},
      {28, 319, 83, 292, 167, 375},   {313, 44, 309, 105, 195, 136},
  };
  const unsigned colours[6] = {0x000000, 0x000080, 0x008000, 0x800000, 0x808000, 0x800080};
  for (int t = 0; t < 6; ++t)
    p.Triangle(triangles[t], colours[t]);
}

bool Write(const Picture& picture, const char* path) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back here, so this must come before the calls that write. The
  // branch then frees both structures and closes the file.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  // Fast settings: the lowest compressing level, run-length matching and no row filters, which
  // suit long runs of one colour.
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, kSize, kSize, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kSize; ++y)
    png_write_row(png, &picture.rgb[std::size_t(y) * kSize * 3]);
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  // Closing flushes what is still buffered, so a write that fails only now also counts as failure.
  return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floor-picture FILE.png\n");
    return 2;
  }
  Picture picture;
  Draw(picture);
  return Write(picture, argv[1]) ? 0 : 1;
}
