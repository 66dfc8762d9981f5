// Where quavenor-render's picture goes. The name is opened as given and the kernel judges it:
// links are followed by the kernel alone, and a file the user may not write is refused, as cp
// refuses it. A regular file the user owns, under that very name (not a link) and with no other
// name, in a folder they may write, is replaced whole: the picture is written as an unnamed file
// in the same folder (a named hidden one where the file system has none), given the old file's
// mode and group, and renamed over it at the end, so a failure leaves the old file as it was. A
// name not yet taken gets a new file, 0666 less the umask, that appears only when complete. Any
// other target - a file reached through a link, another user's file, a file with more names, a
// file in a folder the user may not write, standard output ("-"), a FIFO, a terminal or another
// device - is written in place and stays what it was.
#pragma once

#include <cstddef>
#include <string>

struct stat;

namespace tools {

class OutputFile {
public:
  // Opens the output. Throws rtl::Exception naming the path and the reason.
  explicit OutputFile(const std::string& path);
  // Without Commit, a new or replacing file never appears.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes all of the bytes or throws rtl::Exception.
  void Write(const void* data, std::size_t size);
  // Makes the picture the one at the path. Throws rtl::Exception.
  void Commit();

  // The one-line message for a failure to write the picture, naming the path and the reason.
  std::string CannotWrite(const std::string& reason) const;

  // Removes a named temporary file at once, for a process that must end without unwinding.
  // Safe in a signal handler.
  static void RemoveTemporaryNow();

private:
  enum class Way {
    Direct,  // standard output, a FIFO, a device: written as the bytes come
    InPlace, // a regular file kept as it is: emptied at the first byte and rewritten
    Unnamed, // an unnamed file that Commit links in under the name
    Named,   // a hidden temporary file that Commit renames to the name
  };

  // A descriptor closed with its owner.
  struct Descriptor {
    int fd = -1;
    ~Descriptor();
    int Release();
  };

  [[noreturn]] void Fail(int error) const;
  // The name is not taken, or is a symbolic link to no file yet.
  void OpenNew();
  // Whether renaming a new file over this one keeps what the user had.
  bool Replaceable(const struct stat& file) const;
  // Opens an unnamed or else a named temporary file in the folder; false with errno if neither.
  bool OpenTemporary();
  // Gives the temporary file up, leaving no trace of it.
  void DropTemporary();
  void CommitNamed();
  void CommitUnnamed();

  std::string path_;  // as given
  std::string name_;  // its last part
  Descriptor folder_; // the folder holding the name
  Descriptor fd_;
  Way way_ = Way::Direct;
  bool replaces_ = false; // the temporary file replaces an existing one
  bool emptied_ = false;  // in place: the old contents are gone
  std::string temp_;      // the temporary file's name in the folder, while it has one
};

} // namespace tools
