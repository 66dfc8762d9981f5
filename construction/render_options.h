// The command line of quavenor-render, which a construction takes after --render.
#pragma once

#include <string>
#include <vector>

namespace tools {

struct RenderOptions {
  bool Help = false;
  bool Version = false;
  int Presses = 1;
  int Scale = 1;       // each pixel becomes a Scale x Scale square
  bool Record = false; // the record of the drawing rather than its picture
  std::string File;
  std::string Picture; // with a record, also the picture drawn, as PNG
};

constexpr int kMostPresses = 1000;
constexpr int kLargestScale = 8;

// "--name VALUE" or "--name=VALUE" at args[i]: the value, and i advanced past it; false for
// another argument. A name without its value throws rtl::Exception: "NAME needs WHAT".
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, const std::string& what = "a number");

// Reads the arguments after the program name. Throws rtl::Exception with a one-line message.
RenderOptions ParseRenderOptions(const std::vector<std::string>& args);

// Reads the arguments after a construction's --record: FILE, --presses, --picture and --help.
RenderOptions ParseRecordOptions(const std::vector<std::string>& args);
std::string RecordUsage(const std::string& command);

// The usage text for the command that takes these options: "quavenor-render", or a
// construction's "NAME --render".
std::string RenderUsage(const std::string& command);

// The program's name and version, one line: "quavenor-render 0.1", "glide (Quavenor 0.1)".
std::string RenderVersion(const std::string& name);

} // namespace tools
