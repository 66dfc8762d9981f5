// startup-bench ROUNDS PROGRAM FLOOR: on the current X display (a bare Xvfb with a black
// background), starts each program in turn, ROUNDS times, and measures how long until both of
// its windows are on the screen and painted: the plot window's place shows white and the
// control window's place shows something other than the black background. Prints the median of
// each and their ratio.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

unsigned long PixelAt(Display* d, int x, int y) {
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0;
  const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return p;
}

// Milliseconds from start until both windows are painted; negative when it never happens.
double TimeToPainted(Display* d, const char* program) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  double ms = -1;
  for (int i = 0; i < 20000; ++i) {
    if (PixelAt(d, 60 + 250, 150 + 400) == 0xFFFFFF && PixelAt(d, 178 + 200, 35 + 80) != 0) {
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count();
      break;
    }
    usleep(200);
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // Wait until the screen is black again before the next round.
  for (int i = 0; i < 5000 && PixelAt(d, 60 + 250, 150 + 400) != 0; ++i)
    usleep(200);
  return ms;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: startup-bench ROUNDS PROGRAM FLOOR\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) {
    std::fprintf(stderr, "startup-bench: no display\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  std::vector<double> program, floor;
  for (int i = 0; i < rounds; ++i) { // in alternation, so both see the same machine
    program.push_back(TimeToPainted(d, argv[2]));
    floor.push_back(TimeToPainted(d, argv[3]));
    if (program.back() < 0 || floor.back() < 0) {
      std::fprintf(stderr, "startup-bench: a program did not show its windows\n");
      return 1;
    }
  }
  const double p = Median(program), f = Median(floor);
  std::printf("program %.1f ms, floor %.1f ms, ratio %.2f\n", p, f, p / f);
  XCloseDisplay(d);
  return 0;
}
