// Where quavenor-render's picture goes. The name is followed link by link, as the kernel follows
// it, and the kernel judges each step: a file the user may not write is refused, as cp refuses
// it. A link in a sticky folder that everybody may write is followed only when it is the user's
// own or the folder owner's (the kernel's protected_symlinks rule, kept whatever the system's
// setting), and a link to no file there is not written through, as cp refuses it. A name that
// leads to one of the process's own descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is
// written through that descriptor, as "-" is standard output.
//
// A regular file the user owns, under that very name (not a link) and with no other name, in a
// folder they may write, is replaced whole: the picture is written as an unnamed file in the
// same folder (a named hidden one where there is none), given the old file's group, mode,
// access control list and extended attributes, and renamed over it at the end, so a failure
// leaves the old file as it was. A name not yet taken gets a new file, 0666 less the umask, that
// appears only when complete. Any other regular file (reached through a link, another user's,
// with more names, in a folder the user may not write, one whose attributes cannot be given to
// a new file, or one mounted on its name) keeps its inode: the picture is kept aside until
// complete, the room for it is taken in the file, and only then is it copied in, so a full disk
// or a failure part-way leaves the old contents. Standard output ("-"), a FIFO, a terminal or
// another device is written as the bytes come and stays what it was.
//
// A hidden temporary file is named .qr-XXXXXX and locked while a run has it. Any run writing a
// file in a folder first removes the hidden files there that a run killed outright (SIGKILL)
// left: see RemoveStaleTemporaries in the source for what makes one certainly stale.
#pragma once

#include <cstddef>
#include <string>

struct stat;

namespace tools {

class OutputFile {
public:
  // Opens the output. Throws rtl::Exception naming the path and the reason.
  explicit OutputFile(const std::string& path);
  // Without Commit, a new or replacing file never appears and a file written in place is left
  // as it was.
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
    InPlace, // a regular file kept as it is: the picture kept aside, copied in by Commit
    Unnamed, // an unnamed file that Commit links in under the name
    Named,   // a hidden temporary file that Commit renames to the name
  };

  // A descriptor closed with its owner.
  struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int kept) : fd(kept) {}
    Descriptor(Descriptor&& other) noexcept : fd(other.Release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    ~Descriptor();
    int Release();
  };

  [[noreturn]] void Fail(int error) const;
  // Follows the path, link by link, to the folder that holds its file and the file's name there,
  // and opens the file for writing where there is one; true when the path names one of the
  // process's own descriptors, which is then the output.
  bool Locate();
  // Whether part, in the folder, is one of the process's own descriptors; if so it becomes the
  // output.
  bool OwnDescriptor(int folder, const std::string& part);
  // Whether renaming a new file over this one keeps what the user had.
  bool Replaceable(const struct stat& file) const;
  // Opens an unnamed or else a named temporary file in the folder; false with errno if neither.
  bool OpenTemporary();
  // Gives the temporary file the old file's group, mode, ACL and extended attributes.
  bool TakeOver(const struct stat& old);
  // Gives the temporary file up, leaving no trace of it.
  void DropTemporary();
  void CommitNamed();
  void CommitUnnamed();
  // Copies the complete temporary file into the file it was to replace, which cannot be renamed
  // over (a file mounted on its name).
  void CopyTemporaryIn();
  // Puts the bytes in the open regular file in place of what it held.
  void CopyIn(int fd, const std::string& bytes) const;

  std::string path_;    // as given
  std::string name_;    // the file's name in its folder, after any links
  Descriptor folder_;   // the folder holding that name
  Descriptor fd_;       // where the bytes go as they come, or the file written in place
  Descriptor replaced_; // the file that the temporary one is to replace, open for writing
  Way way_ = Way::Direct;
  bool linked_ = false;       // the name was reached through a symbolic link
  bool shared_ = false;       // a link that led to the name is in a sticky folder anybody may write
  bool mustBeFolder_ = false; // a link that led to the name ends in "/"
  std::string aside_;         // in place: the picture so far
  std::string temp_;          // the temporary file's name in the folder, while it has one
};

} // namespace tools
