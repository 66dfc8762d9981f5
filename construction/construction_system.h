// What a construction's program takes from the system it runs on: its name as its messages give
// it, and the toolkit that shows its windows. One source for Linux, one for Windows.
#pragma once

#include <string>
#include <string_view>

#include "platform/vcl/toolkit.h"

namespace tools {

// The program's name from the path it was started by: the last part, without Windows' ".exe".
// A view into path; allocates nothing.
std::string_view ProgramName(const char* path);

// The toolkit for the windows, or nothing with the reason in problem.
const vcl::TToolkit* LoadToolkit(std::string& problem);

} // namespace tools
