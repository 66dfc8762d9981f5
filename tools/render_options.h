// The command line of quavenor-render.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct RenderOptions {
  bool Help = false;
  int Presses = 1;
  std::string File;
};

constexpr int kMostPresses = 1000;

// Reads the arguments after the program name. Throws rtl::Exception with a one-line message.
RenderOptions ParseRenderOptions(const std::vector<std::string>& args);

const char* RenderUsage();

// Text as it may stand in a one-line message: control bytes and bytes above 0x7E become \xNN,
// so no argument or file name can break or rewrite the line.
std::string Printable(const std::string& text);

} // namespace tools
