// Where a construction's record goes: a file, or standard output.
#pragma once

#include <string>

namespace tools {

// Writes the record's JSON to the file, or to standard output for "-". An existing file is
// replaced only when it is empty or a record itself: a mistyped name never costs a student a
// source file. Throws rtl::Exception with one line naming the file and the cause.
void WriteRecordFile(const std::string& json, const std::string& file);

} // namespace tools
