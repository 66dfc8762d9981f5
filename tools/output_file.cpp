#include "tools/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>

#include "platform/rtl/sysutils.h"

namespace tools {

namespace {

// The named temporary file of the run, for the signal handler to remove: a run writes one
// picture. An unnamed file needs none of this: the kernel drops it whatever ends the process.
int pendingFolder = -1;
char pendingName[NAME_MAX + 1];

// Every signal whose default action ends the process and that a handler may catch.
constexpr int kEndingSignals[] = {SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGXCPU, SIGPIPE, SIGPOLL, SIGSYS};
constexpr int kEndingCount = int(std::size(kEndingSignals));
struct sigaction previous[kEndingCount];

void RemovePending() {
  if (pendingName[0]) unlinkat(pendingFolder, pendingName, 0);
}

// Removes the temporary file, then ends the process the way the signal would have.
extern "C" void RemoveTempAndEnd(int signal) {
  RemovePending();
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// Keeps signals out while a temporary file gets or gives up its name, so it is never named
// without the handler knowing it, nor left under its name.
class SignalsHeld {
public:
  explicit SignalsHeld(bool all) {
    sigset_t set;
    sigemptyset(&set);
    if (all) sigfillset(&set);
    for (int s : kEndingSignals)
      sigaddset(&set, s);
    sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

private:
  sigset_t old_;
};

// A signal the process ignores (as under nohup) stays ignored: it ends nothing.
void CatchEndingSignals() {
  struct sigaction action {};
  action.sa_handler = RemoveTempAndEnd;
  sigemptyset(&action.sa_mask);
  for (int k = 0; k < kEndingCount; ++k) {
    sigaction(kEndingSignals[k], nullptr, &previous[k]);
    if (previous[k].sa_handler != SIG_IGN) sigaction(kEndingSignals[k], &action, nullptr);
  }
}

void ReleaseEndingSignals() {
  for (int k = 0; k < kEndingCount; ++k)
    sigaction(kEndingSignals[k], &previous[k], nullptr);
}

// A short hidden name for a temporary file: any legal name in the folder leaves room for it.
std::string HiddenName() {
  static std::mt19937 random{std::random_device{}()};
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = ".qr-";
  for (int i = 0; i < 6; ++i)
    name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

// The unnamed file as a path that linkat can follow, while the process holds it open.
std::string ProcPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

bool FileSystemRefused(int error) {
  return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

OutputFile::Descriptor::~Descriptor() {
  if (fd >= 0) close(fd);
}

int OutputFile::Descriptor::Release() {
  const int kept = fd;
  fd = -1;
  return kept;
}

void OutputFile::RemoveTemporaryNow() {
  RemovePending();
}

std::string OutputFile::CannotWrite(const std::string& reason) const {
  return "Cannot write \"" + path_ + "\": " + reason;
}

void OutputFile::Fail(int error) const {
  throw rtl::Exception(CannotWrite(std::strerror(error)));
}

OutputFile::OutputFile(const std::string& path) : path_(path) {
  if (path == "-") {
    fd_.fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    if (fd_.fd < 0) Fail(errno);
    return;
  }
  if (path.back() == '/') Fail(EISDIR); // a folder's name, whether or not the folder exists
  const std::size_t slash = path.rfind('/');
  name_ = path.substr(slash + 1); // npos + 1 is 0
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash ? slash : 1);
  folder_.fd = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_.fd < 0) Fail(errno);
  fd_.fd = openat(folder_.fd, name_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd_.fd < 0 && errno == ENOENT) {
    OpenNew();
    return;
  }
  if (fd_.fd < 0) Fail(errno);
  struct stat st;
  if (fstat(fd_.fd, &st) != 0) Fail(errno);
  if (!S_ISREG(st.st_mode)) return; // written directly
  way_ = Way::InPlace;
  if (!Replaceable(st)) return;
  Descriptor original{fd_.Release()};
  if (!OpenTemporary()) {
    if (!FileSystemRefused(errno)) Fail(errno);
    fd_.fd = original.Release(); // a folder the user may not write
    way_ = Way::InPlace;
    return;
  }
  // Group first: a change of group clears the set-ID bits that the mode then restores.
  if (fchown(fd_.fd, uid_t(-1), st.st_gid) != 0 || fchmod(fd_.fd, st.st_mode & 07777) != 0) {
    DropTemporary();
    fd_.fd = original.Release();
    way_ = Way::InPlace;
    return;
  }
  replaces_ = true;
}

// The name is free, or a symbolic link to no file yet.
void OutputFile::OpenNew() {
  struct stat st;
  if (fstatat(folder_.fd, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
    // The kernel follows the link and makes the file it names (or refuses, as it does for a
    // link in a sticky folder that another user owns).
    fd_.fd = openat(folder_.fd, name_.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_.fd < 0) Fail(errno);
    way_ = Way::InPlace;
    return;
  }
  if (!OpenTemporary()) Fail(errno);
}

// Only a file that renaming keeps as the user had it: theirs, under this name, and no other.
bool OutputFile::Replaceable(const struct stat& file) const {
  struct stat named;
  return file.st_uid == geteuid() && file.st_nlink == 1 &&
         fstatat(folder_.fd, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         named.st_dev == file.st_dev && named.st_ino == file.st_ino;
}

bool OutputFile::OpenTemporary() {
  fd_.fd = openat(folder_.fd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_.fd >= 0) {
    struct stat st;
    if (fstatat(AT_FDCWD, ProcPath(fd_.fd).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      way_ = Way::Unnamed;
      return true;
    }
    close(fd_.Release()); // no /proc to link it in through
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return false; // a real refusal, not a file system without unnamed files
  }
  SignalsHeld held(false);
  for (int tries = 0; tries < 100; ++tries) {
    const std::string name = HiddenName();
    fd_.fd = openat(folder_.fd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_.fd >= 0) {
      temp_ = name;
      pendingFolder = folder_.fd;
      std::memcpy(pendingName, name.c_str(), name.size() + 1);
      CatchEndingSignals();
      way_ = Way::Named;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

void OutputFile::DropTemporary() {
  if (fd_.fd >= 0) close(fd_.Release());
  if (temp_.empty()) return;
  SignalsHeld held(false);
  unlinkat(folder_.fd, temp_.c_str(), 0);
  temp_.clear();
  pendingName[0] = '\0';
  ReleaseEndingSignals();
}

OutputFile::~OutputFile() {
  if (way_ == Way::Unnamed || way_ == Way::Named) DropTemporary();
}

void OutputFile::Write(const void* data, std::size_t size) {
  if (way_ == Way::InPlace && !emptied_) {
    if (ftruncate(fd_.fd, 0) != 0) Fail(errno);
    emptied_ = true;
  }
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd_.fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : EIO);
    p += n;
    size -= std::size_t(n);
  }
}

void OutputFile::Commit() {
  switch (way_) {
  case Way::Direct:
    return;
  case Way::InPlace:
    if (!emptied_ && ftruncate(fd_.fd, 0) != 0) Fail(errno);
    if (close(fd_.Release()) != 0) Fail(errno);
    return;
  case Way::Named:
    CommitNamed();
    return;
  case Way::Unnamed:
    CommitUnnamed();
    return;
  }
}

// Before a name points at the new file, its bytes are on the disk: a crash leaves the old picture
// or the new one, never an empty file. fdatasync writes the data and the size needed to read it
// back, and spares the times that fsync would also write.
void OutputFile::CommitNamed() {
  if (fdatasync(fd_.fd) != 0 || close(fd_.Release()) != 0) Fail(errno);
  SignalsHeld held(false);
  if (renameat(folder_.fd, temp_.c_str(), folder_.fd, name_.c_str()) != 0) Fail(errno);
  temp_.clear();
  pendingName[0] = '\0';
  ReleaseEndingSignals();
}

void OutputFile::CommitUnnamed() {
  if (fdatasync(fd_.fd) != 0) Fail(errno);
  const std::string proc = ProcPath(fd_.fd);
  if (!replaces_) { // a new file: it appears complete, or not at all
    if (linkat(AT_FDCWD, proc.c_str(), folder_.fd, name_.c_str(), AT_SYMLINK_FOLLOW) != 0)
      Fail(errno);
    close(fd_.Release());
    return;
  }
  // linkat never replaces a name: the file gets a hidden one and is renamed over the old file,
  // with no signal that can be held between the two.
  SignalsHeld held(true);
  std::string temp;
  int error = EEXIST;
  for (int tries = 0; tries < 100 && error == EEXIST; ++tries) {
    temp = HiddenName();
    const bool linked =
        linkat(AT_FDCWD, proc.c_str(), folder_.fd, temp.c_str(), AT_SYMLINK_FOLLOW) == 0;
    error = linked ? 0 : errno;
  }
  if (error != 0) Fail(error);
  if (renameat(folder_.fd, temp.c_str(), folder_.fd, name_.c_str()) != 0) {
    error = errno;
    unlinkat(folder_.fd, temp.c_str(), 0);
    Fail(error);
  }
  close(fd_.Release());
}

} // namespace tools
