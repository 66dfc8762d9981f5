/*
 * Gives FreeType a stream over a font file's descriptor. OpenFaceFile opens and checks the file,
 * then hands over a stream whose callbacks, ReadAt and CloseStream, read it and release it.
 */
#include "platform/text/face_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/sysutils.h"
#include "platform/text/described_faces.h"

namespace text {

namespace {

unsigned long ReadAt(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                     unsigned long count) {
  if (count == 0) return offset <= stream->size ? 0 : 1; // a seek: 0 where it may go
  unsigned long done = 0;
  while (done < count) {
    const ssize_t n =
        pread(int(stream->descriptor.value), buffer + done, count - done, off_t(offset + done));
    if (n < 0 && errno == EINTR) continue;
    // End of file or an error leaves a short count, which FreeType treats as a failed read.
    if (n <= 0) break;
    done += static_cast<unsigned long>(n);
  }
  return done;
}

void CloseStream(FT_Stream stream) {
  close(int(stream->descriptor.value));
  // Pairs with the new in OpenFaceFile.
  delete stream;
}

} // namespace

FT_Stream OpenFaceFile(const std::string& path, std::string_view fontName) {
  // O_NONBLOCK keeps a FIFO without a writer from blocking here, so fstat can reject it.
  const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) throw rtl::Exception(MissingFaceMessage(path, fontName));
  struct stat status {};
  if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    // No stream owns the descriptor yet.
    close(file);
    throw rtl::Exception(FaceFileMessage(path, fontName,
                                         "is not a regular file: reinstall the package " +
                                             std::string(kFacePackage)));
  }
  auto* stream = new FT_StreamRec{};
  stream->size = static_cast<unsigned long>(status.st_size);
  stream->descriptor.value = file;
  stream->read = ReadAt;
  stream->close = CloseStream;
  return stream;
}

} // namespace text
