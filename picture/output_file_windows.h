// Where the picture tool's picture goes on Windows. "-" is standard output. Any other name gets
// the picture whole or not at all: it is written to a new temporary file in the same folder,
// flushed, and then put in the name's place - with ReplaceFileW over an existing file, which
// keeps that file's attributes and security, or with MoveFileExW under a new name. A failure
// leaves what was at the name as it was, and the temporary file goes. A folder at the name is
// refused.
#pragma once

#include <cstddef>
#include <string>

namespace tools {

// Writes the bytes to path (in the ANSI code page, as the command line comes). Throws
// rtl::Exception naming the path and the system's reason.
void WriteWholeFile(const std::string& path, const void* data, std::size_t size);

// Deletes the temporary file being written, if any, for a process that must end at once.
void RemoveTemporaryFileNow();

} // namespace tools
