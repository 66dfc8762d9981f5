// The PNG in memory, as a notebook shows a plot: the very bytes that the picture tool writes to a
// file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "picture/png_file.h"
#include "platform/rtl/sysutils.h"

namespace {

TEST(PngBytes, AreTheBytesOfTheFile) {
  vcl::TBitmap bitmap;
  bitmap.SetSize(7, 3); // an odd width: rows padded in the bitmap, not in the PNG
  bitmap.FillSpan(0, 0, 7, vcl::RGB(255, 255, 255));
  bitmap.FillSpan(1, 2, 5, vcl::RGB(10, 20, 30));
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("quavenor-png-bytes-" + std::to_string(getpid()) + ".png"))
                               .string();
  tools::WritePng(bitmap, path);
  std::ifstream file(path, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove(path);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(tools::PngBytes(bitmap), written);
}

TEST(PngBytes, RefuseAnEmptyPicture) {
  const vcl::TBitmap empty;
  try {
    tools::PngBytes(empty);
    FAIL() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message, "An empty picture cannot be written as PNG");
  }
}

} // namespace
