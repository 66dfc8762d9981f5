#include "picture/png_file.h"

#include <csetjmp>
#include <cstddef>
#include <new>
#include <string>
#include <utility>

#include <png.h>
#include <zlib.h>

#include "picture/output_file.h"
#include "platform/rtl/sysutils.h"

namespace tools {

namespace {

// Where the encoded bytes go: a file, or memory.
class PngOutput {
public:
  virtual void Write(const void* data, std::size_t size) = 0;
  // The one-line message for a failure, with libpng's reason.
  virtual std::string CannotWrite(const std::string& reason) const = 0;

protected:
  ~PngOutput() = default;
};

class FileOutput final : public PngOutput {
public:
  explicit FileOutput(OutputFile& file) : file_(file) {}
  void Write(const void* data, std::size_t size) override { file_.Write(data, size); }
  std::string CannotWrite(const std::string& reason) const override {
    return file_.CannotWrite(reason);
  }

private:
  OutputFile& file_;
};

class MemoryOutput final : public PngOutput {
public:
  void Write(const void* data, std::size_t size) override {
    Bytes.append(static_cast<const char*>(data), size);
  }
  std::string CannotWrite(const std::string& reason) const override {
    return "Cannot encode the picture as PNG: " + reason;
  }
  std::string Bytes;
};

// libpng reports through these: the first failure's one-line message is kept and nothing is
// printed; a failed write's message already names the file and the system's reason.
struct Sink {
  PngOutput* output;
  std::string error;
};

void OnPngError(png_structp png, png_const_charp message) {
  auto* sink = static_cast<Sink*>(png_get_error_ptr(png));
  if (sink->error.empty()) sink->error = sink->output->CannotWrite(message);
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

void OnPngWrite(png_structp png, png_bytep data, png_size_t size) {
  auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
  try {
    sink->output->Write(data, size);
    return;
  } catch (const rtl::Exception& e) {
    sink->error = e.Message;
  }
  png_longjmp(png, 1); // outside the handler: the exception is gone before the jump
}

void OnPngFlush(png_structp) {}

// libpng's memory, zlib's included, comes from operator new: a program's new_handler hears of
// its failures as of any other.
png_voidp OnPngAllocate(png_structp, png_alloc_size_t size) {
  return ::operator new(size, std::nothrow);
}

void OnPngFree(png_structp, png_voidp memory) {
  ::operator delete(memory);
}

// Encodes into the output; the first failure's message otherwise.
std::string Encode(const vcl::TBitmap& bitmap, PngOutput& output) {
  Sink sink{&output, ""};
  png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, &sink, OnPngError,
                                              OnPngWarning, nullptr, OnPngAllocate, OnPngFree);
  if (!png) return output.CannotWrite("out of memory");
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return sink.error.empty() ? output.CannotWrite("out of memory") : sink.error;
  }
  png_set_write_fn(png, &sink, OnPngWrite, OnPngFlush);
  // A mostly white picture is long runs of one colour: run-length matching compresses it well
  // at a fraction of the cost of a search for repeated strings.
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, bitmap.Width(), bitmap.Height(), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // The bitmap's rows are blue, green, red; libpng turns them round in its own row buffer, which
  // it fills with a copy of each row anyway.
  png_set_bgr(png);
  for (int y = 0; y < bitmap.Height(); ++y)
    png_write_row(png, bitmap.ScanLine(y));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return "";
}

void CheckNotEmpty(const vcl::TBitmap& bitmap) {
  if (bitmap.Width() <= 0 || bitmap.Height() <= 0)
    throw rtl::Exception("An empty picture cannot be written as PNG");
}

} // namespace

void WritePng(const vcl::TBitmap& bitmap, const std::string& path) {
  CheckNotEmpty(bitmap);
  OutputFile file(path);
  FileOutput output(file);
  const std::string error = Encode(bitmap, output);
  if (!error.empty()) throw rtl::Exception(error);
  file.Commit();
}

std::string PngBytes(const vcl::TBitmap& bitmap) {
  CheckNotEmpty(bitmap);
  MemoryOutput output;
  const std::string error = Encode(bitmap, output);
  if (!error.empty()) throw rtl::Exception(error);
  return std::move(output.Bytes);
}

} // namespace tools
