#include "platform/rtl/system.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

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
#ifdef _WIN32
  // The system's own end of a process; the exit procedures above have released what the
  // program made.
  ExitProcess(static_cast<UINT>(exitCode));
#else
  std::exit(exitCode);
#endif
}

} // namespace rtl
