// An answer handed in as a file, turned into the record of what it draws: a record itself, a
// C++ construction (built against the installed library with pkg-config), a Python file that
// defines Construction(Draw2D), or a notebook whose code cells define it.
#pragma once

#include <string>

namespace tools {

// The record's JSON. A construction runs in a process of its own for at most `seconds`. Throws
// rtl::Exception with one line: a compiler's first error as it gave it, the construction's
// error, or the time limit.
std::string AnswerRecord(const std::string& file, double seconds);

} // namespace tools
