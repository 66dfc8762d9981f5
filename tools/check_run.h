// The check of an answer at a terminal: quavenor-check on a record, and a construction's own
// `NAME --check EXERCISE`.
#pragma once

#include <string>
#include <vector>

#include "tools/render_run.h"

namespace tools {

// quavenor-check [--json] [--picture FILE.png] EXERCISE FILE: checks the record in FILE.
// A construction's --check [--json] [--picture FILE.png] EXERCISE: presses "Draw" once and
// checks what it drew. EXERCISE is an exercise's id or its folder. Returns 0 for a right answer,
// 1 for a wrong one, 2 for a bad argument, an unknown exercise, a record that cannot be read or
// a construction that fails or draws nothing (one line on standard error).
int RunCheckTool(const RenderCommand& command, const std::vector<std::string>& args,
                 bool ownConstruction);

} // namespace tools
