// The program with its windows: the display, the faces, the start-up on the toolkit's widget
// set, and the message loop until the program ends.
#pragma once

#include <string>

#include "platform/vcl/toolkit.h"

namespace application {

// Returns 1 after one line on standard error, starting with the program's name, when no display
// can be used (the line names the command that draws the picture without one, `pictureCommand`)
// or a face is missing; otherwise the program ends with the message loop (exit code 0) and this
// never returns.
int RunWithWindows(const std::string& name, const std::string& pictureCommand, char* program,
                   const vcl::TToolkit& toolkit);

} // namespace application
