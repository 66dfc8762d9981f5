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

} // namespace tools
