// What the picture tool's run asks of the system around the picture's file, for Linux and for
// Windows each in a source of its own.
#pragma once

namespace tools {

// Sets the process up for writing pictures: on Linux a file-size limit makes a write fail with a
// reason instead of ending the process; on Windows standard output takes the bytes as they are.
void PreparePictureOutput();

// Removes a picture's temporary file at once, for a process that must end without unwinding.
// Allocates nothing.
void RemovePictureTemporaryNow();

} // namespace tools
