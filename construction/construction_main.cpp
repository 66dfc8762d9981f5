// The program of a construction (include/quavenor/construction.h): Quavenor's two windows with
// "Draw" drawing the construction, or with --render the picture tool's run of it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "application/construction.h"
#include "application/windowed_run.h"
#include "construction/check_run.h"
#include "construction/construction_system.h"
#include "construction/render_run.h"
#include "include/quavenor/construction.h"
#include "platform/rtl/sysutils.h"

// The first argument alone picks the mode: a picture, a record, a check, or the windows when there
// is none.
int main(int argc, char** argv) {
  const bool render = argc > 1 && std::strcmp(argv[1], "--render") == 0;
  const bool record = argc > 1 && std::strcmp(argv[1], "--record") == 0;
  const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  // Placed before the first std::string is made, so that running out of memory is handled from the
  // start; ProgramName returns a view and allocates nothing. argv[0] exists here because a mode
  // needs argc > 1.
  if (render || record || check) tools::EndWhenMemoryRunsOut(tools::ProgramName(argv[0]));
  const std::string name(tools::ProgramName(argc > 0 ? argv[0] : "construction"));
  // Must come before the modes branch, since the tools as well as the windows draw this
  // construction.
  application::SetConstruction(Construction);
  // std::min keeps the range valid when argc is 0: both ends are then argv and args is empty.
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  if (render)
    return tools::RunRenderTool({.Name = name, .Command = name + " --render"},
                                std::vector<std::string>(args.begin() + 1, args.end()));
  if (record)
    return tools::RunRecordTool({.Name = name, .Command = name + " --record"},
                                std::vector<std::string>(args.begin() + 1, args.end()));
  // begin() + 1 drops the mode word, and the null reader makes the tool check this construction
  // instead of a file.
  if (check)
    return tools::RunCheckTool({.Name = name, .Command = name + " --check"},
                               std::vector<std::string>(args.begin() + 1, args.end()), nullptr);
  if (!args.empty()) {
    std::fprintf(stderr,
                 "%s: unknown argument \"%s\": with no arguments the program shows its windows; "
                 "%s --render FILE.png draws the picture (see %s --render --help), %s --record "
                 "FILE.json writes the record of what it draws, %s --check EXERCISE checks it\n",
                 name.c_str(), rtl::Printable(args[0]).c_str(), name.c_str(), name.c_str(),
                 name.c_str(), name.c_str());
    return 2;
  }
  std::string problem;
  const vcl::TToolkit* toolkit = tools::LoadToolkit(problem);
  // Status 1 here means that the windows cannot be shown, unlike the 2 for a bad argument.
  if (!toolkit) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), rtl::Printable(problem).c_str());
    return 1;
  }
  return application::RunWithWindows(name, name + " --render", argv[0], *toolkit);
}
