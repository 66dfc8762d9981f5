// Where quavenor-render's picture goes. A regular file (or a name not yet taken) is written under
// a short temporary name in the same folder and renamed over it when complete, so a failure never
// leaves a partial picture in its place; the replaced file keeps its mode, a new one gets 0666
// less the umask. A symbolic link keeps being a link: the file it points to is the one replaced.
// Anything else that can be written - standard output ("-"), a FIFO, a terminal or another
// device - is written directly, never replaced by a file.
#pragma once

#include <string>

namespace tools {

class OutputFile {
public:
  // Opens the output. Throws rtl::Exception naming the path and the reason.
  explicit OutputFile(const std::string& path);
  // Without Commit, a temporary file is removed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  int Descriptor() const { return fd_; }
  // Writes all of the bytes or throws rtl::Exception.
  void Write(const void* data, std::size_t size);
  // Makes the picture the one at the path. Throws rtl::Exception.
  void Commit();

  // The one-line message for a failure to write the picture, naming the path and the reason.
  std::string CannotWrite(const std::string& reason) const;

private:
  [[noreturn]] void Fail(int error) const;

  std::string path_;   // as given
  std::string target_; // the file to replace, links followed
  std::string temp_;   // the temporary file, empty when writing directly
  int fd_ = -1;
  bool ownsFd_ = true;
};

} // namespace tools
