#include "platform/vcl/graphics.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "platform/rtl/sysutils.h"
#include "platform/text/glyph_face.h"
#include "platform/vcl/raster.h"

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vcl {

TColor ColorToRGB(TColor color) {
  switch (color) {
  case clWindowText:
    return clBlack;
  case clWindow:
    return clWhite;
  case clBtnFace:
    // The face of buttons and dialogs in the standard Windows theme, which every widget set
    // paints the same so that the windows look alike on each and their pictures can be compared.
    return RGB(240, 240, 240);
  default:
    if (color & 0x80000000u)
      throw rtl::Exception("Unknown system colour " + std::to_string(color & 0xFFu));
    return color & 0xFFFFFFu;
  }
}

// ---- TBitmap ----

namespace {
// Larger bitmaps are refused with a clear error instead of exhausting memory.
constexpr std::int64_t kMaxBitmapBytes = std::int64_t(1) << 30;
} // namespace

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}
TBitmap::~TBitmap() = default;

void TBitmap::SetWidth(int width) {
  Resize(width, height_);
}
void TBitmap::SetHeight(int height) {
  Resize(width_, height);
}
void TBitmap::SetSize(int width, int height) {
  Resize(width, height);
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format != TPixelFormat::pfDevice && format != TPixelFormat::pf24bit)
    throw rtl::Exception("Only 24-bit bitmaps are supported");
  pixelFormat_ = format;
}

namespace {

// A new bitmap is written whole at once: where the system can, its memory is provided in one call
// instead of one page fault at a time, which costs a short program such as the picture tool a
// tenth of its run on a virtual machine. Where it cannot, the pages come as they are written.
void ProvideAtOnce([[maybe_unused]] std::uint8_t* memory, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
  const auto begin = (std::uintptr_t(memory) + page - 1) & ~(page - 1);
  const auto end = (std::uintptr_t(memory) + size) & ~(page - 1);
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#endif
}

} // namespace

void TBitmap::Resize(int width, int height) {
  const std::string size = std::to_string(width) + " x " + std::to_string(height);
  if (width < 0 || height < 0) throw rtl::Exception("Invalid bitmap size " + size);
  if (width == width_ && height == height_) return;
  // In 64 bits nothing overflows: a 32-bit width times three plus padding, times a 32-bit height
  // stays below 2^63. A row that alone exceeds the limit is refused even with no rows.
  const std::int64_t stride = (std::int64_t(width) * 3 + 3) & ~std::int64_t(3);
  if (stride > kMaxBitmapBytes || stride * height > kMaxBitmapBytes)
    throw rtl::Exception("Bitmap too large: " + size);
  std::vector<std::uint8_t> pixels;
  try {
    pixels.reserve(std::size_t(stride * height));
    ProvideAtOnce(pixels.data(), pixels.capacity());
    pixels.assign(std::size_t(stride * height), 0xFF);
  } catch (const std::bad_alloc&) {
    throw rtl::Exception("Bitmap too large: " + size + " (out of memory)");
  }
  const int keepRows = std::min(height, height_), keepBytes = std::min(width, width_) * 3;
  for (int y = 0; y < keepRows; ++y)
    std::copy_n(ScanLine(y), keepBytes, pixels.data() + std::size_t(y) * std::size_t(stride));
  pixels_ = std::move(pixels);
  width_ = width;
  height_ = height;
  stride_ = int(stride);
  Changed();
}

TColor TBitmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFFu;
  const std::uint8_t* p = ScanLine(y) + x * 3;
  return RGB(p[2], p[1], p[0]);
}

// ---- TCanvas ----

namespace {

raster::Surface SurfaceOf(const TBitmap& bitmap) {
  return {bitmap.Width(), bitmap.Height()};
}

// The raster routines' sink: fills each span it is given in the one colour.
auto SpanSink(TBitmap& bitmap, TColor color) {
  return [&bitmap, color](std::int64_t y, std::int64_t x0, std::int64_t x1) {
    bitmap.FillSpan(int(y), int(x0), int(x1), color);
  };
}

int ClampToInt(std::int64_t v) {
  return int(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                      std::numeric_limits<int>::max()));
}

} // namespace

TCanvas::TCanvas(TBitmap& bitmap) : bitmap_(bitmap) {}
TCanvas::~TCanvas() = default;

int TCanvas::CheckedPenWidth() const {
  if (Pen->Width != 1 && Pen->Width != 2)
    throw rtl::Exception("Pen width " + std::to_string(Pen->Width) +
                         " is not supported (only 1 and 2)");
  return Pen->Width;
}

void TCanvas::MoveTo(int x, int y) {
  penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
  const int width = CheckedPenWidth();
  const raster::Point from{penPos_.X, penPos_.Y}, to{x, y};
  auto paint = SpanSink(bitmap_, ColorToRGB(Pen->Color));
  if (width == 1)
    raster::ThinLine(SurfaceOf(bitmap_), from, to, paint);
  else
    raster::WideLine(SurfaceOf(bitmap_), from, to, paint);
  penPos_ = {x, y};
  bitmap_.Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  const int width = CheckedPenWidth();
  std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (left == right || top == bottom) return;
  // Both colours are resolved before anything is painted: an unknown one paints nothing.
  const TColor fill = ColorToRGB(Brush->Color), outline = ColorToRGB(Pen->Color);
  const raster::Surface s = SurfaceOf(bitmap_);
  raster::FillRect(s, left, top, right, bottom, SpanSink(bitmap_, fill));
  auto pen = SpanSink(bitmap_, outline);
  const raster::Point corners[4] = {
      {left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}};
  for (int k = 0; k < 4; ++k) {
    const raster::Point a = corners[k], b = corners[(k + 1) % 4];
    if (width == 1) {
      // The sides of the one-pixel outline, each including both its ends.
      raster::FillRect(s, std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X) + 1,
                       std::max(a.Y, b.Y) + 1, pen);
    } else {
      raster::WideLine(s, a, b, pen);
    }
  }
  bitmap_.Changed();
}

text::GlyphFace& TCanvas::Face() {
  if (!face_ || !faceFont_.SameFace(*Font)) {
    face_ = text::GlyphFace::Open(Font->Name, Font->Height, Font->CodePage());
    faceFont_ = *Font;
  }
  return *face_;
}

int TCanvas::TextWidth(const std::string& text) {
  return Face().TextWidth(text::DecodeText(text, Font->CodePage()));
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  text::GlyphFace& face = Face();
  const std::u32string codes = text::DecodeText(text, Font->CodePage());
  // Both colours are resolved before anything is painted: an unknown one paints nothing.
  const TColor box = ColorToRGB(Brush->Color), ink = ColorToRGB(Font->Color);
  const raster::Surface s = SurfaceOf(bitmap_);
  const std::int64_t width = face.TextWidth(codes);
  raster::FillRect(s, x, y, std::int64_t(x) + width, std::int64_t(y) + face.CellHeight(),
                   SpanSink(bitmap_, box));
  text::WriteText(face, codes, x, std::int64_t(y) + face.Ascent(),
                  [&](std::int64_t py, std::int64_t x0, std::int64_t x1) {
                    x0 = std::max<std::int64_t>(x0, 0);
                    x1 = std::min<std::int64_t>(x1, s.Width);
                    if (py >= 0 && py < s.Height && x0 < x1)
                      bitmap_.FillSpan(int(py), int(x0), int(x1), ink);
                  });
  penPos_ = {ClampToInt(std::int64_t(x) + width), y};
  bitmap_.Changed();
}

} // namespace vcl
