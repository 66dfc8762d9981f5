#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "construction/construction_system.h"
#include "platform/vcl/toolkit.h"

namespace tools {

namespace {

constexpr char kModule[] = "libquavenor-qt.so";

// The folders the program's own libraries are searched in, its RUNPATH among them: the package's
// link options put the module's folder there. dlopen with a bare name would search the path of
// the object that calls it, which under a sanitizer is the sanitizer's library, not the program.
std::vector<std::string> ProgramSearchFolders() {
  void* program = dlopen(nullptr, RTLD_LAZY);
  Dl_serinfo size;
  if (!program || dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0) return {};
  std::vector<unsigned char> buffer(size.dls_size);
  auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
  if (dlinfo(program, RTLD_DI_SERINFOSIZE, info) != 0 ||
      dlinfo(program, RTLD_DI_SERINFO, info) != 0)
    return {};
  std::vector<std::string> folders;
  for (unsigned i = 0; i < info->dls_cnt; ++i)
    folders.emplace_back(info->dls_serpath[i].dls_name);
  return folders;
}

} // namespace

std::string_view ProgramName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// The windows' toolkit comes from a module, loaded only when windows are shown: a --render run
// never loads it.
const vcl::TToolkit* LoadToolkit(std::string& problem) {
  std::string failure; // why a module that is there could not be loaded
  for (const std::string& folder : ProgramSearchFolders()) {
    const std::string path = folder + "/" + kModule;
    if (access(path.c_str(), F_OK) != 0) continue;
    if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      const auto* toolkit =
          static_cast<const vcl::TToolkit*>(dlsym(module, vcl::kModuleToolkitSymbol));
      if (!toolkit) problem = "cannot show the windows: " + path + " has no toolkit";
      return toolkit;
    }
    failure = dlerror();
  }
  problem = "cannot show the windows: " +
            (failure.empty()
                 ? std::string(kModule) + " is in none of the folders the program's libraries are "
                                          "searched in"
                 : failure);
  return nullptr;
}

} // namespace tools
