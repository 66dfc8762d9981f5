#include "construction/construction_system.h"
#include "platform/win32/win32_toolkit.h"

namespace tools {

// "C:\course\glide.exe", ".\glide" or "glide.EXE" is "glide", as the program is called on Linux.
std::string_view ProgramName(const char* path) {
  std::string_view name = path;
  if (const std::size_t separator = name.find_last_of("\\/:"); separator != name.npos)
    name.remove_prefix(separator + 1);
  constexpr std::string_view kSuffix = ".exe";
  if (name.size() > kSuffix.size()) {
    const std::string_view suffix = name.substr(name.size() - kSuffix.size());
    bool isExe = true;
    for (std::size_t i = 0; i < kSuffix.size(); ++i)
      isExe = isExe && (suffix[i] | 0x20) == kSuffix[i];
    if (isExe) name.remove_suffix(kSuffix.size());
  }
  return name;
}

// The Win32 widget set is linked in: Windows has no module to load.
const vcl::TToolkit* LoadToolkit(std::string&) {
  return &win32ws::kToolkit;
}

} // namespace tools
