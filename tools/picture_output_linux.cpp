/*
 * Ignores one signal process-wide and forwards temporary-file removal to OutputFile.
 */
#include <csignal>

#include "tools/output_file.h"
#include "tools/picture_output.h"

namespace tools {

void PreparePictureOutput() {
  // Writing past the limit then fails with EFBIG.
  std::signal(SIGXFSZ, SIG_IGN);
}

void RemovePictureTemporaryNow() {
  OutputFile::RemoveTemporaryNow();
}

} // namespace tools
