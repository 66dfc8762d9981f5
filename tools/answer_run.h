// An answer handed in as a file, run to what it draws: a record itself, a C++ construction
// (built against the installed library with pkg-config), a Python file that defines
// Construction(Draw2D), or a notebook whose code cells define it.
#pragma once

#include <string>

#include "construction/check_run.h"

namespace tools {

// The record, and for a construction the picture it drew. A construction runs in a process
// group of its own for at most `seconds`, with its files in a temporary folder; a signal that
// ends the check ends it too and removes the folder. Throws rtl::Exception with one line: a
// compiler's first error as it gave it, the construction's error, or the time limit.
Answer ReadAnswer(const std::string& file, double seconds);

} // namespace tools
