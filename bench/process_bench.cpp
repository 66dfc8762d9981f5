// process-bench RUNS COMMAND [ARGS...] [-- FLOOR [ARGS...]]: runs a whole process RUNS times and
// prints its median and fastest wall time in milliseconds and its peak resident memory in MiB.
// With a floor, the two commands run in turn, so both see the machine alike, and the ratio of
// their medians follows.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Timings {
  std::vector<double> ms;
  long peakKiB = 0;
  double Median() {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
  }
};

// Runs the null-terminated command once; false when it fails.
bool RunOnce(char** command, Timings& t) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(command[0], command);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  t.ms.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  t.peakKiB = std::max(t.peakKiB, usage.ru_maxrss);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
  std::fprintf(stderr, "process-bench: %s failed\n", command[0]);
  return false;
}

void Print(const char* name, Timings& t) {
  const double median = t.Median();
  std::printf("%s: median %.1f ms, fastest %.1f ms, peak memory %.1f MiB\n", name, median,
              t.ms.front(), t.peakKiB / 1024.0);
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: process-bench RUNS COMMAND [ARGS...] [-- FLOOR [ARGS...]]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  char** command = argv + 2;
  char** floor = nullptr;
  for (int i = 2; i < argc; ++i)
    if (std::strcmp(argv[i], "--") == 0) {
      argv[i] = nullptr; // ends the command's arguments
      floor = i + 1 < argc ? argv + i + 1 : nullptr;
      break;
    }
  Timings measured, floorTimings;
  for (int i = 0; i < runs; ++i) {
    if (!RunOnce(command, measured)) return 1;
    if (floor && !RunOnce(floor, floorTimings)) return 1;
  }
  Print(command[0], measured);
  if (floor) {
    Print(floor[0], floorTimings);
    std::printf("ratio of the medians: %.2f\n", measured.Median() / floorTimings.Median());
  }
  return 0;
}
