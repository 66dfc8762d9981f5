// The check of an answer at a terminal: quavenor-check on a record, and a construction's own
// `NAME --check EXERCISE`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "construction/render_run.h"
#include "platform/vcl/graphics.h"

namespace tools {

// What an answer drew: its record's JSON and, where it ran, the picture it drew; a record
// handed in as it is has no picture and is drawn again.
struct Answer {
  std::string Record;
  std::unique_ptr<vcl::TBitmap> Picture;
};

// The answer in a file, given a time limit in seconds; throws rtl::Exception with one line.
using AnswerReader = Answer (*)(const std::string& file, double seconds);

// quavenor-check [--json] [--picture FILE.png] [--time-limit S] EXERCISE FILE: checks the answer
// in FILE, which `read` turns into its record. Without `read`, a construction's
// --check [--json] [--picture FILE.png] EXERCISE: presses "Draw" once and checks what it drew.
// EXERCISE is an exercise's id or its folder. Returns 0 for a right answer, 1 for a wrong one,
// 2 for a bad argument, an unknown exercise, an answer that cannot be read, does not build,
// fails, runs past the time limit or draws nothing (one line on standard error).
int RunCheckTool(const RenderCommand& command, const std::vector<std::string>& args,
                 AnswerReader read);

} // namespace tools
