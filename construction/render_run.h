// The picture tool's run: the options, the program's start-up with no display, the presses of
// "Draw" and the picture as PNG. quavenor-render is this run for the demonstration; a program's
// own construction runs it after --render.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct RenderCommand {
  std::string Name;    // what the messages start with: "quavenor-render: ..."
  std::string Command; // how the usage text calls it: "quavenor-render", "glide --render"
};

// From now on, memory running out ends the process with "NAME: out of memory" and the status
// (1 unless given), wherever it happens. Allocates nothing, so a program calls it first.
void EndWhenMemoryRunsOut(std::string_view name, int status = 1);

// Presses "Draw" once on the started program. A construction that ends the process during the
// press (std::exit) ends it with one line naming that and the status given, never with its own.
void PressDraw(const RenderCommand& command, int status);

// Runs the tool on the arguments after the command and returns the exit status: 0, 1 when the
// program cannot draw (a missing face, an error raised by a press, memory running out), 2 for a
// bad argument or an unwritable file. Every failure is one line on standard error.
int RunRenderTool(const RenderCommand& command, const std::vector<std::string>& args);

// A construction's `NAME --record FILE.json [--presses N]`: the presses as --render makes them,
// and the record of what they drew (course/record_json.h) in FILE, - for standard output. The
// same statuses as the picture tool's.
int RunRecordTool(const RenderCommand& command, const std::vector<std::string>& args);

} // namespace tools
