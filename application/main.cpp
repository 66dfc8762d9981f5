// Quavenor: two windows, "Draw" shows a triangle and its images under five isometries.
#include <cstdio>
#include <optional>
#include <string>

#include "application/startup.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_widgetset.h"
#include "platform/rtl/system.h"
#include "platform/vcl/forms.h"

int main(int, char** argv) {
  if (const std::optional<std::string> problem = qtws::ChooseDisplay()) {
    std::fprintf(stderr, "quavenor: %s\n", problem->c_str());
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
