// Many presses of "Draw": the picture settles after the second press and memory stays flat.
#include <unistd.h>

#include <fstream>

#include "tests/headless_app.h"
#include "tools/png_file.h"

namespace {

// Resident memory of this process in bytes.
long ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeaningful = false; // freed memory waits in quarantine
#else
constexpr bool kMemoryIsMeaningful = true;
#endif

using LongRun = HeadlessApp;

TEST_F(LongRun, TenThousandPressesDrawTheSecondPressesPicture) {
  PressDraw();
  PressDraw();
  const tools::Picture second = tools::PictureOf(Surface());
  for (int i = 0; i < 100; ++i) PressDraw();
  const long settled = ResidentBytes();
  for (int i = 102; i < 10000; ++i) PressDraw();
  EXPECT_TRUE(tools::PictureOf(Surface()).Pixels == second.Pixels);
  EXPECT_TRUE(vcl::Application->ErrorLog().empty());
  if (kMemoryIsMeaningful) {
    EXPECT_LT(ResidentBytes() - settled, 256 * 1024);
  }
}

} // namespace
