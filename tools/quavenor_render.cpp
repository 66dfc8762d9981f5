// quavenor-render: the program's start-up and "Draw" presses with no display; the picture as PNG.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "application/control_panel.h"
#include "application/fonts_in_use.h"
#include "application/startup.h"
#include "platform/rtl/sysutils.h"
#include "plotting/graph2d_2005.h"
#include "tools/output_file.h"
#include "tools/png_file.h"
#include "tools/render_options.h"
#include "tools/scaled_bitmap.h"

namespace {

void WritePicture(const tools::RenderOptions& options) {
  const vcl::TBitmap& plot = *plotting::Draw2D->Image1->Picture()->Bitmap();
  if (options.Scale == 1) {
    tools::WritePng(plot, options.File);
    return;
  }
  vcl::TBitmap enlarged;
  tools::ScaleBitmap(plot, options.Scale, enlarged);
  tools::WritePng(enlarged, options.File);
}

int Render(const tools::RenderOptions& options) {
  try {
    application::CheckFontsInUse();
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "quavenor-render: %s\n", rtl::Printable(e.Message).c_str());
    return 1;
  }
  application::StartUp(nullptr);
  // The first press that fails ends the run: the next ones would fail alike (a missing font
  // would be reported once for every press).
  for (int i = 0; i < options.Presses && vcl::Application->ErrorLog().empty(); ++i)
    application::Control_Panel->Button1->Click();
  int status = 0;
  for (const std::string& message : vcl::Application->ErrorLog()) {
    std::fprintf(stderr, "quavenor-render: %s\n", rtl::Printable(message).c_str());
    status = 1;
  }
  if (status == 0) {
    try {
      WritePicture(options);
    } catch (const rtl::Exception& e) {
      std::fprintf(stderr, "quavenor-render: %s\n", rtl::Printable(e.Message).c_str());
      status = 2;
    }
  }
  application::ShutDown();
  return status;
}

// Any allocation that fails ends the run in one line, wherever it happens: a message made
// further on would blame whatever was being made (a bitmap "too large"), and an exception
// thrown with no memory left can itself end the process with no word of why.
[[noreturn]] void OutOfMemory() {
  static constexpr char kMessage[] = "quavenor-render: out of memory\n";
  (void)!write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  tools::OutputFile::RemoveTemporaryNow();
  _exit(1);
}

int Run(int argc, char** argv) {
  tools::RenderOptions options;
  try {
    options = tools::ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "quavenor-render: %s\n", rtl::Printable(e.Message).c_str());
    return 2;
  }
  if (options.Help) {
    std::fputs(tools::RenderUsage(), stdout);
    return 0;
  }
  if (options.Version) {
    std::printf("%s\n", tools::RenderVersion().c_str());
    return 0;
  }
  // A file-size limit makes a write fail with a reason instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  return Render(options);
}

} // namespace

int main(int argc, char** argv) {
  std::set_new_handler(OutOfMemory);
  try {
    return Run(argc, argv);
  } catch (const std::bad_alloc&) { // thrown by a library that allocates with no new_handler
    OutOfMemory();
  }
}
