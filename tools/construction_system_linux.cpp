#include <dlfcn.h>

#include <cstring>

#include "platform/qt/qt_toolkit.h"
#include "tools/construction_system.h"

namespace tools {

std::string_view ProgramName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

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

} // namespace tools
