// The program of a construction (include/quavenor/construction.h): Quavenor's two windows with
// "Draw" drawing the construction, or with --render the picture tool's run of it.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "application/construction.h"
#include "application/windowed_run.h"
#include "include/quavenor/construction.h"
#include "platform/qt/qt_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tools/render_run.h"

namespace {

// The windows' toolkit comes from a module, loaded only when windows are shown: a --render run
// never loads it.
const vcl::TToolkit* LoadToolkit(std::string& problem) {
  static constexpr char kModule[] = "libquavenor-qt.so";
  void* module = dlopen(kModule, RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    problem = std::string("cannot show the windows: ") + dlerror();
    return nullptr;
  }
  const auto* toolkit =
      static_cast<const vcl::TToolkit*>(dlsym(module, qtws::kModuleToolkitSymbol));
  if (!toolkit) problem = std::string("cannot show the windows: ") + kModule + " has no toolkit";
  return toolkit;
}

const char* ProgramName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

} // namespace

int main(int argc, char** argv) {
  const bool render = argc > 1 && std::strcmp(argv[1], "--render") == 0;
  if (render) tools::EndWhenMemoryRunsOut(ProgramName(argv[0]));
  const std::string name = ProgramName(argc > 0 ? argv[0] : "construction");
  application::SetConstruction(Construction);
  const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
  if (render)
    return tools::RunRenderTool({.Name = name, .Command = name + " --render"},
                                std::vector<std::string>(args.begin() + 1, args.end()));
  if (!args.empty()) {
    std::fprintf(stderr,
                 "%s: unknown argument \"%s\": with no arguments the program shows its windows; "
                 "%s --render FILE.png draws the picture (see %s --render --help)\n",
                 name.c_str(), rtl::Printable(args[0]).c_str(), name.c_str(), name.c_str());
    return 2;
  }
  std::string problem;
  const vcl::TToolkit* toolkit = LoadToolkit(problem);
  if (!toolkit) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), rtl::Printable(problem).c_str());
    return 1;
  }
  return application::RunWithWindows(name, argv[0], *toolkit);
}
