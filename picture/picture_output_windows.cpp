#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "picture/output_file_windows.h"
#include "picture/picture_output.h"

namespace tools {

// The C library would turn each line feed of the picture into a carriage return and a line feed.
void PreparePictureOutput() {
  _setmode(_fileno(stdout), _O_BINARY);
}

void RemovePictureTemporaryNow() {
  RemoveTemporaryFileNow();
}

} // namespace tools
