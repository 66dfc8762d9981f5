// The command line of quavenor-render.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct RenderOptions {
  bool Help = false;
  bool Version = false;
  int Presses = 1;
  int Scale = 1; // each pixel becomes a Scale x Scale square
  std::string File;
};

constexpr int kMostPresses = 1000;
constexpr int kLargestScale = 8;

// Reads the arguments after the program name. Throws rtl::Exception with a one-line message.
RenderOptions ParseRenderOptions(const std::vector<std::string>& args);

const char* RenderUsage();

// "quavenor-render" and the version, one line.
std::string RenderVersion();

// Text as it may stand in a one-line message: control bytes and bytes above 0x7E become \xNN,
// so no argument or file name can break or rewrite the line.
std::string Printable(const std::string& text);

} // namespace tools
