// Quavenor: two windows, "Draw" shows a triangle and its images under five isometries.
#include <cstdio>
#include <optional>
#include <string>

#include "application/fonts_in_use.h"
#include "application/startup.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_widgetset.h"
#include "platform/rtl/system.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"

int main(int, char** argv) {
  if (const std::optional<std::string> problem = qtws::ChooseDisplay()) {
    std::fprintf(stderr, "quavenor: %s\n", problem->c_str());
    return 1;
  }
  // A face that is missing, or lacks a glyph the program draws, is reported before any window
  // shows: drawn in another face, the numbers and captions could come out as anything.
  try {
    application::CheckFontsInUse();
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "quavenor: %s\n", rtl::Printable(e.Message).c_str());
    return 1;
  }
  // Command-line arguments have no effect: not even the toolkit is shown them.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  qtws::QtWidgetSet widgetSet(toolkitArgc, toolkitArgv);
  rtl::AddExitProc([] { application::ShutDown(); });
  application::StartUp(&widgetSet);
  vcl::Application->Run();
  rtl::Halt(0);
}
