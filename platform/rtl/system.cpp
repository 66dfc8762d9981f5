#include "platform/rtl/system.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace rtl {

namespace {
std::vector<std::function<void()>>& ExitProcs() {
  static std::vector<std::function<void()>> procs;
  return procs;
}
} // namespace

void AddExitProc(std::function<void()> proc) {
  ExitProcs().push_back(std::move(proc));
}

void Halt(int exitCode) {
  auto& procs = ExitProcs();
  while (!procs.empty()) {
    auto proc = std::move(procs.back());
    procs.pop_back();
    proc();
  }
  std::fflush(nullptr);
  std::exit(exitCode);
}

} // namespace rtl
