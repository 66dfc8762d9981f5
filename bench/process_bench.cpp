// process-bench RUNS COMMAND [ARGS...]: runs a whole process RUNS times and prints its median
// and fastest wall time in milliseconds and its peak resident memory in MiB.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: process-bench RUNS COMMAND [ARGS...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<double> ms;
  long peakKiB = 0;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
      execv(argv[2], argv + 2);
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "process-bench: %s failed\n", argv[2]);
      return 1;
    }
    peakKiB = std::max(peakKiB, usage.ru_maxrss);
  }
  std::sort(ms.begin(), ms.end());
  std::printf("median %.1f ms, fastest %.1f ms, peak memory %.1f MiB\n", ms[ms.size() / 2],
              ms.front(), peakKiB / 1024.0);
  return 0;
}
