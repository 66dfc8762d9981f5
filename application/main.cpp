// Quavenor: two windows, "Draw" shows a triangle and its images under five isometries.
#include <cstdio>
#include <memory>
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
  // Command-line arguments have no effect: not even the toolkit is shown them.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {argv[0], nullptr};
  // A face that is missing, or lacks a glyph the program draws, is reported before any window
  // shows: drawn in another face, the numbers and captions could come out as anything.
  std::unique_ptr<qtws::QtWidgetSet> widgetSet;
  try {
    application::CheckFontsInUse();
    widgetSet = std::make_unique<qtws::QtWidgetSet>(toolkitArgc, toolkitArgv);
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "quavenor: %s\n", rtl::Printable(e.Message).c_str());
    return 1;
  }
  rtl::AddExitProc([] { application::ShutDown(); });
  application::StartUp(widgetSet.get());
  vcl::Application->Run();
  rtl::Halt(0);
}
