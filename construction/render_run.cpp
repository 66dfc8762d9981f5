#include "construction/render_run.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "application/control_panel.h"
#include "application/fonts_in_use.h"
#include "application/startup.h"
#include "construction/record_file.h"
#include "construction/render_options.h"
#include "course/record_json.h"
#include "picture/picture_output.h"
#include "picture/png_file.h"
#include "picture/scaled_bitmap.h"
#include "platform/rtl/sysutils.h"
#include "plotting/draw_record.h"
#include "plotting/graph2d_2005.h"

namespace tools {

namespace {

// "NAME: out of memory\n", made before anything can fail for want of memory.
char outOfMemory[256];
std::size_t outOfMemoryLength = 0;
int outOfMemoryStatus = 1;

// Any allocation that fails ends the run in one line, wherever it happens: a message made
// further on would blame whatever was being made (a bitmap "too large"), and an exception
// thrown with no memory left can itself end the process with no word of why.
[[noreturn]] void OutOfMemory() {
  (void)!write(STDERR_FILENO, outOfMemory, outOfMemoryLength);
  RemovePictureTemporaryNow();
  _exit(outOfMemoryStatus);
}

// "NAME: the construction ended the program during a press of \"Draw\"\n", and the status for
// it, while a press is under way.
char endedInAPress[320];
std::size_t endedInAPressLength = 0;
int endedInAPressStatus = 1;
bool pressing = false;

// A construction that ends the program in a press (std::exit) would otherwise end it with its
// own status, 0 for success, and no picture: it ends with one line and a failure instead.
void EndedInAPress() {
  if (!pressing) return;
  (void)!write(STDERR_FILENO, endedInAPress, endedInAPressLength);
  RemovePictureTemporaryNow();
  _exit(endedInAPressStatus);
}

void Say(const RenderCommand& command, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", command.Name.c_str(), rtl::Printable(message).c_str());
}

void WritePicture(const RenderOptions& options) {
  const vcl::TBitmap& plot = *plotting::Draw2D->Image1->Picture()->Bitmap();
  if (options.Scale == 1) {
    WritePng(plot, options.File);
    return;
  }
  vcl::TBitmap enlarged;
  ScaleBitmap(plot, options.Scale, enlarged);
  WritePng(enlarged, options.File);
}

// Starts the program with no display, presses "Draw" and, when every press drew, keeps what
// they drew with `keep`: 0, 1 when the program cannot draw, 2 when keeping fails.
template <typename Keep>
int PressAndKeep(const RenderCommand& command, const RenderOptions& options, Keep keep) {
  try {
    application::CheckFontsInUse();
  } catch (const rtl::Exception& e) {
    Say(command, e.Message);
    return 1;
  }
  application::StartUp(nullptr);
  plotting::TDrawRecord record;
  if (options.Record) plotting::Draw2D->Record = &record;
  // The first press that fails ends the run: the next ones would fail alike (a missing font
  // would be reported once for every press).
  for (int i = 0; i < options.Presses && vcl::Application->ErrorLog().empty(); ++i)
    PressDraw(command, 1);
  plotting::Draw2D->Record = nullptr;
  int status = 0;
  for (const std::string& message : vcl::Application->ErrorLog()) {
    Say(command, message);
    status = 1;
  }
  if (status == 0) {
    try {
      keep(record);
    } catch (const rtl::Exception& e) {
      Say(command, e.Message);
      status = 2;
    }
  }
  application::ShutDown();
  return status;
}

int Render(const RenderCommand& command, const RenderOptions& options) {
  return PressAndKeep(command, options, [&](const plotting::TDrawRecord& record) {
    if (!options.Record) {
      WritePicture(options);
      return;
    }
    WriteRecordFile(course::RecordJson(record), options.File);
    if (!options.Picture.empty())
      WritePng(*plotting::Draw2D->Image1->Picture()->Bitmap(), options.Picture);
  });
}

int Run(const RenderCommand& command, const std::vector<std::string>& args, bool record) {
  RenderOptions options;
  try {
    options = record ? ParseRecordOptions(args) : ParseRenderOptions(args);
  } catch (const rtl::Exception& e) {
    Say(command, e.Message);
    return 2;
  }
  if (options.Help) {
    std::fputs((record ? RecordUsage(command.Command) : RenderUsage(command.Command)).c_str(),
               stdout);
    return 0;
  }
  if (options.Version) {
    std::printf("%s\n", RenderVersion(command.Name).c_str());
    return 0;
  }
  if (!record || !options.Picture.empty()) PreparePictureOutput();
  return Render(command, options);
}

} // namespace

void EndWhenMemoryRunsOut(std::string_view name, int status) {
  outOfMemoryStatus = status;
  outOfMemoryLength =
      std::size_t(std::snprintf(outOfMemory, sizeof outOfMemory, "%.*s: out of memory\n",
                                int(std::min<std::size_t>(name.size(), 200)), name.data()));
  std::set_new_handler(OutOfMemory);
}

void PressDraw(const RenderCommand& command, int status) {
  static const bool watched = std::atexit(EndedInAPress) == 0;
  (void)watched;
  endedInAPressLength = std::size_t(
      std::snprintf(endedInAPress, sizeof endedInAPress,
                    "%.200s: the construction ended the program during a press of \"Draw\"\n",
                    command.Name.c_str()));
  endedInAPressLength = std::min(endedInAPressLength, sizeof endedInAPress - 1);
  endedInAPressStatus = status;
  pressing = true;
  application::Control_Panel->Button1->Click();
  pressing = false;
}

int RunRenderTool(const RenderCommand& command, const std::vector<std::string>& args) {
  EndWhenMemoryRunsOut(command.Name);
  try {
    return Run(command, args, false);
  } catch (const std::bad_alloc&) { // thrown by a library that allocates with no new_handler
    OutOfMemory();
  }
}

int RunRecordTool(const RenderCommand& command, const std::vector<std::string>& args) {
  EndWhenMemoryRunsOut(command.Name);
  try {
    return Run(command, args, true);
  } catch (const std::bad_alloc&) {
    OutOfMemory();
  }
}

} // namespace tools
