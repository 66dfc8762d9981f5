// Many presses of "Draw": the picture settles after the second press and memory stays flat.
#include <malloc.h>

#include "tests/support/headless_app.h"
#include "tests/support/picture.h"

namespace {

// Bytes of memory the process holds allocated right now. Unlike the resident size, this does
// not move with how the allocator happens to lay out a heap that earlier tests left behind.
long AllocatedBytes() {
  const struct mallinfo2 info = mallinfo2();
  return long(info.uordblks + info.hblkhd);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeaningful = false; // the sanitizer's allocator keeps its own books
#else
constexpr bool kMemoryIsMeaningful = true;
#endif

using LongRun = HeadlessApp;

TEST_F(LongRun, TenThousandPressesDrawTheSecondPressesPicture) {
  PressDraw();
  PressDraw();
  const Picture second = PictureOf(Surface());
  for (int i = 0; i < 100; ++i)
    PressDraw();
  const long settled = AllocatedBytes();
  for (int i = 102; i < 10000; ++i)
    PressDraw();
  EXPECT_TRUE(PictureOf(Surface()).Pixels == second.Pixels);
  EXPECT_TRUE(vcl::Application->ErrorLog().empty());
  if (kMemoryIsMeaningful) {
    EXPECT_LE(AllocatedBytes() - settled, 0);
  }
}

} // namespace
