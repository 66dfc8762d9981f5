#include "picture/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <new>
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
void RemoveTempAndEnd(int signal) {
  RemovePending();
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// Keeps signals out while a temporary file gets or gives up its name, so it is never named
// without the handler knowing it, nor left under its name; and while a file is rewritten in
// place, so that an interruption does not leave it half old, half new.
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

// A temporary file's hidden name: ".qr-" and six of these. Any legal name in the folder leaves
// room for it.
constexpr char kHiddenStart[] = ".qr-";
constexpr std::size_t kHiddenStartLength = sizeof kHiddenStart - 1;
constexpr int kHiddenLetters = 6;
constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string HiddenName() {
  static std::mt19937 random{std::random_device{}()};
  std::string name = kHiddenStart;
  for (int i = 0; i < kHiddenLetters; ++i)
    name += kLetters[random() % (sizeof kLetters - 1)];
  return name;
}

bool IsHiddenName(const char* name) {
  if (std::strncmp(name, kHiddenStart, kHiddenStartLength) != 0) return false;
  const char* letters = name + kHiddenStartLength;
  for (int i = 0; i < kHiddenLetters; ++i)
    if (letters[i] == '\0' || !std::strchr(kLetters, letters[i])) return false;
  return letters[kHiddenLetters] == '\0';
}

// What every PNG file starts with: a temporary file holds these bytes, or the first of them.
constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// How many links one name may go through, as the kernel allows (MAXSYMLINKS).
constexpr int kMostLinks = 40;

// A descriptor the run keeps is never 0, 1 or 2: with standard output closed, a folder opened
// on descriptor 1 would be what "/dev/stdout" names, and any output meant for the closed
// descriptor would land in the picture's file.
int AboveStandard(int fd) {
  if (fd < 0 || fd > STDERR_FILENO) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  const int error = errno;
  close(fd);
  errno = error;
  return moved;
}

int OpenAt(int folder, const char* name, int flags, mode_t mode = 0) {
  return AboveStandard(openat(folder, name, flags | O_CLOEXEC, mode));
}

// The unnamed file as a path that linkat can follow, while the process holds it open.
std::string ProcPath(int fd) {
  return "/proc/self/fd/" + std::to_string(fd);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A folder where anybody may make names and only their owners remove them, as /tmp.
bool Shared(const struct stat& folder) {
  return (folder.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
}

// In /proc a link names a thing (a descriptor, a process's folder), not a path to walk.
bool InProcessFileSystem(int folder) {
  struct statfs system;
  return fstatfs(folder, &system) == 0 && system.f_type == PROC_SUPER_MAGIC;
}

// The parts of a path between its slashes, last first; "." and ".." stay for the walk.
std::vector<std::string> PartsLastFirst(const std::string& path) {
  std::vector<std::string> parts;
  for (std::size_t start = 0; start < path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  std::reverse(parts.begin(), parts.end());
  return parts;
}

// The text of the link the descriptor (O_PATH) holds; empty with errno on failure.
std::string LinkText(int link) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t n = readlinkat(link, "", text.data(), text.size());
    if (n < 0) return "";
    if (std::size_t(n) < text.size()) {
      text.resize(std::size_t(n));
      if (text.empty()) errno = ENOENT;
      return text;
    }
    if (text.size() >= PATH_MAX) {
      errno = ENAMETOOLONG;
      return "";
    }
    text.resize(text.size() * 2);
  }
}

// The names of a file's extended attributes, its access control list among them
// (system.posix_acl_access): false if they cannot be read. A file system without them has none.
bool AttributeNames(int fd, std::vector<std::string>& names) {
  names.clear();
  std::string list;
  for (;;) {
    const ssize_t size = flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP || errno == ENOSYS;
    list.resize(std::size_t(size));
    const ssize_t n = flistxattr(fd, list.data(), list.size());
    if (n >= 0) {
      list.resize(std::size_t(n));
      break;
    }
    if (errno != ERANGE) return false;
  }
  for (std::size_t start = 0; start < list.size();) {
    const std::size_t end = list.find('\0', start);
    names.push_back(list.substr(start, end - start));
    start = end == std::string::npos ? list.size() : end + 1;
  }
  return true;
}

bool AttributeValue(int fd, const std::string& name, std::string& value) {
  for (;;) {
    const ssize_t size = fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value.resize(std::size_t(size));
    const ssize_t n = fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (n >= 0) {
      value.resize(std::size_t(n));
      return true;
    }
    if (errno != ERANGE) return false;
  }
}

// Gives the file to the same extended attributes as from has, the access control list among
// them; false if that cannot be done (an attribute only the system may set).
bool CopyAttributes(int from, int to) {
  std::vector<std::string> wanted, had;
  if (!AttributeNames(from, wanted) || !AttributeNames(to, had)) return false;
  for (const std::string& name : had)
    if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
        fremovexattr(to, name.c_str()) != 0 && errno != ENODATA)
      return false;
  std::string value, present;
  for (const std::string& name : wanted) {
    if (!AttributeValue(from, name, value)) return false;
    if (AttributeValue(to, name, present) && present == value) continue;
    if (fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

// Removes the hidden temporary files in the folder that runs killed outright (SIGKILL, or a
// machine that stopped) left. A file is taken only when all of these hold, so that it is
// certainly one of those:
// - its name is ".qr-" and six letters or digits, as HiddenName makes it;
// - it is a regular file of the user the run is, with that one name;
// - it holds the start of a PNG file, or nothing yet, as such a file holds;
// - no process holds a lock on it. Every run locks its temporary file from its making until
//   it is gone, and the kernel drops the lock with the process however it ends, so a run
//   that is slow, or stopped with ^Z, keeps its file however old it is; no age is needed.
// A run that made its file in the instant before it locked it finds the name gone or another
// file under it once it has the lock, and takes another name.
void RemoveStaleTemporaries(int folder) {
  const int fd = OpenAt(folder, ".", O_RDONLY | O_DIRECTORY);
  if (fd < 0) return; // a folder that cannot be read: the run writes there all the same
  DIR* entries = fdopendir(fd);
  if (!entries) {
    close(fd);
    return;
  }
  const uid_t user = geteuid();
  while (const dirent* entry = readdir(entries)) {
    if (!IsHiddenName(entry->d_name)) continue;
    struct stat named, opened;
    if (fstatat(fd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != user || named.st_nlink != 1)
      continue;
    const int file = OpenAt(fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (file < 0) continue;
    unsigned char start[sizeof kPngSignature];
    ssize_t n = -1;
    if (fstat(file, &opened) == 0 && SameFile(opened, named) && opened.st_nlink == 1)
      n = pread(file, start, sizeof start, 0);
    // A shared lock is enough to learn that no run holds its exclusive one.
    if (n >= 0 && std::memcmp(start, kPngSignature, std::size_t(n)) == 0 &&
        flock(file, LOCK_SH | LOCK_NB) == 0 &&
        fstatat(fd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(named, opened))
      unlinkat(fd, entry->d_name, 0);
    close(file);
  }
  closedir(entries);
}

// Locks a temporary file for as long as the run has it (RemoveStaleTemporaries). A file system
// without locks leaves it unlocked, and then no other run can prove it stale either.
void LockTemporary(int fd) {
  while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

} // namespace

OutputFile::Descriptor& OutputFile::Descriptor::operator=(Descriptor&& other) noexcept {
  if (this != &other) {
    if (fd >= 0) close(fd);
    fd = other.Release();
  }
  return *this;
}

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
    fd_.fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (fd_.fd < 0) Fail(errno);
    return;
  }
  if (path.empty()) Fail(ENOENT);
  if (path.back() == '/') Fail(EISDIR); // a folder's name, whether or not the folder exists
  if (path.size() >= PATH_MAX) Fail(ENAMETOOLONG);
  if (Locate()) return;
  if (fd_.fd < 0) { // the name is free
    // As cp: a link to no file where others make names may lead anywhere they chose.
    if (shared_)
      throw rtl::Exception(
          CannotWrite("not writing through a link to no file in a folder anybody may write"));
    RemoveStaleTemporaries(folder_.fd);
    if (!OpenTemporary()) Fail(errno);
    return;
  }
  struct stat st;
  if (fstat(fd_.fd, &st) != 0) Fail(errno);
  if (!S_ISREG(st.st_mode)) return; // written directly
  RemoveStaleTemporaries(folder_.fd);
  way_ = Way::InPlace;
  if (!Replaceable(st)) return;
  replaced_ = std::move(fd_);
  if (OpenTemporary() && TakeOver(st)) return;
  // A folder the user may not write, or a file whose attributes a new file cannot have.
  DropTemporary();
  fd_ = std::move(replaced_);
  way_ = Way::InPlace;
}

// The walk holds the folder it is in as a descriptor, or none for the root: a part there is
// opened by its absolute name, as the whole path would be. (qemu-user, which runs the aarch64
// build, shows its own library folder for "/" alone but the real files for "/tmp".)
bool OutputFile::Locate() {
  std::vector<std::string> rest = PartsLastFirst(path_); // the next part at the back
  Descriptor folder;
  if (path_[0] != '/') {
    folder.fd = OpenAt(AT_FDCWD, ".", O_PATH | O_DIRECTORY);
    if (folder.fd < 0) Fail(errno);
  }
  // Opens a part of the folder.
  const auto openPart = [&](const std::string& part, int flags) {
    return folder.fd < 0 ? OpenAt(AT_FDCWD, ("/" + part).c_str(), flags)
                         : OpenAt(folder.fd, part.c_str(), flags);
  };
  const auto settle = [&](const std::string& part) { // the folder of the file is found
    if (folder.fd < 0) folder.fd = OpenAt(AT_FDCWD, "/", O_PATH | O_DIRECTORY);
    if (folder.fd < 0) Fail(errno);
    folder_ = std::move(folder);
    name_ = part;
  };
  int links = 0;
  for (;;) {
    if (rest.empty()) Fail(EISDIR); // a link to the root
    const std::string part = std::move(rest.back());
    rest.pop_back();
    const bool last = rest.empty();
    if (!last) {
      if (part == "." || (part == ".." && folder.fd < 0)) continue;
      Descriptor next{openPart(part, O_PATH | O_DIRECTORY | O_NOFOLLOW)};
      if (next.fd >= 0) {
        folder = std::move(next);
        continue;
      }
      if (errno != ENOTDIR) Fail(errno);
    } else {
      if (part == "." || part == ".." || mustBeFolder_) Fail(EISDIR);
      if (folder.fd >= 0 && OwnDescriptor(folder.fd, part)) return true;
      fd_.fd = openPart(part, O_WRONLY | O_NOCTTY | O_NOFOLLOW);
      if (fd_.fd >= 0 || errno == ENOENT) {
        settle(part);
        return false;
      }
      if (errno != ELOOP) Fail(errno);
    }
    // A symbolic link, or a part that is not a folder.
    Descriptor link{openPart(part, O_PATH | O_NOFOLLOW)};
    struct stat linkStatus, holder;
    if (link.fd < 0 || fstat(link.fd, &linkStatus) != 0 ||
        (folder.fd < 0 ? stat("/", &holder) : fstat(folder.fd, &holder)) != 0)
      Fail(errno);
    if (!S_ISLNK(linkStatus.st_mode)) Fail(last ? ELOOP : ENOTDIR);
    if (++links > kMostLinks) Fail(ELOOP);
    // The kernel's rule where fs.protected_symlinks is 1: in a sticky folder anybody may write,
    // only a link of the user's own or of the folder's owner is followed.
    const bool shared = Shared(holder);
    if (shared && linkStatus.st_uid != geteuid() && linkStatus.st_uid != holder.st_uid)
      Fail(EACCES);
    if (last) {
      linked_ = true;
      shared_ = shared_ || shared;
    }
    if (folder.fd >= 0 && InProcessFileSystem(folder.fd)) { // the kernel follows it
      if (last) {
        fd_.fd = OpenAt(folder.fd, part.c_str(), O_WRONLY | O_NOCTTY);
        if (fd_.fd < 0) Fail(errno);
        settle(part);
        return false;
      }
      Descriptor next{OpenAt(folder.fd, part.c_str(), O_PATH)};
      if (next.fd < 0) Fail(errno);
      folder = std::move(next);
      continue;
    }
    const std::string text = LinkText(link.fd);
    if (text.empty()) Fail(errno);
    if (last && text.back() == '/') mustBeFolder_ = true;
    if (text[0] == '/') folder = Descriptor{};
    const std::vector<std::string> parts = PartsLastFirst(text);
    rest.insert(rest.end(), parts.begin(), parts.end());
  }
}

bool OutputFile::OwnDescriptor(int folder, const std::string& part) {
  if (part.empty() || part.size() > 9 ||
      !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  struct stat here, descriptors;
  if (fstat(folder, &here) != 0) return false;
  if (!(stat("/proc/self/fd", &descriptors) == 0 && SameFile(here, descriptors)) &&
      !(stat("/proc/thread-self/fd", &descriptors) == 0 && SameFile(here, descriptors)))
    return false;
  const int fd = std::stoi(part);
  // The walk's own descriptors are above standard error and are not the user's: one of them
  // was free when the run began.
  if (fd == folder || fcntl(fd, F_GETFD) < 0) Fail(EBADF);
  fd_.fd = fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
  if (fd_.fd < 0) Fail(errno);
  return true;
}

// Only a file that renaming keeps as the user had it: theirs, under this name, and no other.
bool OutputFile::Replaceable(const struct stat& file) const {
  struct stat named;
  return !linked_ && file.st_uid == geteuid() && file.st_nlink == 1 &&
         fstatat(folder_.fd, name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(named, file);
}

bool OutputFile::OpenTemporary() {
  // Readable too: a file that cannot be renamed over its old one is copied in from it.
  fd_.fd = OpenAt(folder_.fd, ".", O_TMPFILE | O_RDWR, 0666);
  if (fd_.fd >= 0) {
    struct stat st;
    if (fstatat(AT_FDCWD, ProcPath(fd_.fd).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      LockTemporary(fd_.fd); // it may get a hidden name before it is renamed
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
    fd_.fd = OpenAt(folder_.fd, name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0666);
    if (fd_.fd < 0) {
      if (errno != EEXIST) return false;
      continue;
    }
    LockTemporary(fd_.fd);
    struct stat opened, named;
    if (fstat(fd_.fd, &opened) != 0 ||
        fstatat(folder_.fd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !SameFile(opened, named)) {
      close(fd_.Release()); // another run took it for a stale one before the lock
      continue;
    }
    temp_ = name;
    pendingFolder = folder_.fd;
    std::memcpy(pendingName, name.c_str(), name.size() + 1);
    CatchEndingSignals();
    way_ = Way::Named;
    return true;
  }
  errno = EEXIST;
  return false;
}

bool OutputFile::TakeOver(const struct stat& old) {
  const mode_t mode = old.st_mode & 07777;
  // Group first: a change of group clears the set-ID bits that the mode then restores.
  if (fchown(fd_.fd, uid_t(-1), old.st_gid) != 0 || fchmod(fd_.fd, mode) != 0) return false;
  // The access control list sets the group's bits to its mask, as the old file's are; setting
  // it may clear the set-group-ID bit, which the mode restores.
  if (!CopyAttributes(replaced_.fd, fd_.fd)) return false;
  struct stat now;
  return fstat(fd_.fd, &now) == 0 && ((now.st_mode & 07777) == mode || fchmod(fd_.fd, mode) == 0);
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
  if (way_ == Way::InPlace) {
    try {
      aside_.append(static_cast<const char*>(data), size);
    } catch (const std::bad_alloc&) {
      Fail(ENOMEM);
    }
    return;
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
    CopyIn(fd_.fd, aside_);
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

// The room for the bytes is taken in the file first (its own blocks, then new ones), so that a
// full disk or a quota fails before the old contents are touched; then they are written over
// the old ones from the start and the file is cut to their length. On a file system that
// writes every change to new blocks (btrfs, ZFS) the room taken can still fall short.
void OutputFile::CopyIn(int fd, const std::string& bytes) const {
  const off_t size = off_t(bytes.size());
  rlimit limit;
  if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      rlim_t(size) > limit.rlim_cur)
    Fail(EFBIG);
  if (size > 0 && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
    Fail(errno);
  SignalsHeld held(false);
  // Written from where the file was opened, its start: a file of /proc or /sys takes no pwrite.
  for (off_t done = 0; done < size;) {
    const ssize_t n = write(fd, bytes.data() + done, std::size_t(size - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : EIO);
    done += n;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || (st.st_size > size && ftruncate(fd, size) != 0)) Fail(errno);
}

void OutputFile::CopyTemporaryIn() {
  struct stat st;
  if (fstat(fd_.fd, &st) != 0) Fail(errno);
  std::string bytes;
  try {
    bytes.resize(std::size_t(st.st_size));
  } catch (const std::bad_alloc&) {
    Fail(ENOMEM);
  }
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = pread(fd_.fd, bytes.data() + done, bytes.size() - done, off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : EIO);
    done += std::size_t(n);
  }
  CopyIn(replaced_.fd, bytes);
  if (close(replaced_.Release()) != 0) Fail(errno);
}

// Before a name points at the new file, its bytes are on the disk: a crash leaves the old picture
// or the new one, never an empty file. fdatasync writes the data and the size needed to read it
// back, and spares the times that fsync would also write.
void OutputFile::CommitNamed() {
  if (fdatasync(fd_.fd) != 0) Fail(errno);
  int error = 0;
  {
    SignalsHeld held(false);
    if (renameat(folder_.fd, temp_.c_str(), folder_.fd, name_.c_str()) != 0) {
      error = errno;
    } else {
      temp_.clear();
      pendingName[0] = '\0';
      ReleaseEndingSignals();
    }
  }
  if (error == 0) {
    if (close(fd_.Release()) != 0) Fail(errno);
    return;
  }
  // A file mounted on the name (a container's single-file volume) cannot be renamed over.
  if (error != EBUSY || replaced_.fd < 0) Fail(error);
  CopyTemporaryIn();
  DropTemporary();
}

void OutputFile::CommitUnnamed() {
  if (fdatasync(fd_.fd) != 0) Fail(errno);
  const std::string proc = ProcPath(fd_.fd);
  if (replaced_.fd < 0) { // a new file: it appears complete, or not at all
    if (linkat(AT_FDCWD, proc.c_str(), folder_.fd, name_.c_str(), AT_SYMLINK_FOLLOW) != 0)
      Fail(errno);
    close(fd_.Release());
    return;
  }
  // linkat never replaces a name: the file gets a hidden one and is renamed over the old file,
  // with no signal that can be held between the two.
  int error = EEXIST;
  {
    SignalsHeld held(true);
    std::string temp;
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
    }
  }
  // A file mounted on the name (a container's single-file volume) cannot be renamed over.
  if (error == EBUSY)
    CopyTemporaryIn();
  else if (error != 0)
    Fail(error);
  close(fd_.Release());
}

} // namespace tools
