#include "application/windowed_run.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "application/fonts_in_use.h"
#include "application/startup.h"
#include "platform/rtl/system.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/forms.h"

namespace application {

int RunWithWindows(const std::string& name, const std::string& pictureCommand, char* program,
                   const vcl::TToolkit& toolkit) {
  const auto fail = [&name](const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), rtl::Printable(message).c_str());
    return 1;
  };
  if (const std::optional<std::string> problem = toolkit.ChooseDisplay())
    return fail(*problem + "; " + pictureCommand + " FILE.png draws the picture without one");
  // Command-line arguments have no effect: not even the toolkit is shown them. The toolkit
  // keeps a reference to the count for its whole life, which this frame outlives.
  int toolkitArgc = 1;
  char* toolkitArgv[] = {program, nullptr};
  // A face that is missing, or lacks a glyph the program draws, is reported before any window
  // shows: drawn in another face, the numbers and captions could come out as anything.
  std::unique_ptr<vcl::IWidgetSet> widgetSet;
  try {
    CheckFontsInUse();
    widgetSet = toolkit.MakeWidgetSet(toolkitArgc, toolkitArgv, [&](const std::string& why) {
      fail(why + "; " + pictureCommand + " FILE.png draws the picture without one");
    });
  } catch (const rtl::Exception& e) {
    return fail(e.Message);
  }
  rtl::AddExitProc([] { ShutDown(); });
  StartUp(widgetSet.get());
  vcl::Application->Run();
  rtl::Halt(0);
}

} // namespace application
