// Quavenor: two windows, "Draw" shows a triangle and its images under five isometries.
#include "application/windowed_run.h"
#include "platform/qt/qt_toolkit.h"

int main(int, char** argv) {
  return application::RunWithWindows("quavenor", "quavenor-render", argv[0], qtws::kToolkit);
}
