/*
 * Ignoring SIGXFSZ makes an oversized write return EFBIG; temporary-file removal goes to
 * OutputFile.
 */
#include <csignal>

#include "picture/output_file.h"
#include "picture/picture_output.h"

namespace tools {

void PreparePictureOutput() {
  std::signal(SIGXFSZ, SIG_IGN);
}

void RemovePictureTemporaryNow() {
  OutputFile::RemoveTemporaryNow();
}

} // namespace tools
