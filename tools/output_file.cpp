#include "tools/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include "platform/rtl/sysutils.h"

namespace tools {

namespace {

// The temporary file of the run, for the signal handler to remove: a run writes one picture.
char pendingTemp[PATH_MAX + 1];
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[3];

// Removes the temporary file, then ends the process the way the signal would have.
extern "C" void RemoveTempAndEnd(int signal) {
  if (pendingTemp[0]) unlink(pendingTemp);
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// Keeps the three signals out while the temporary file's name is registered or given up, so it
// is never created without the handler knowing it, nor removed after the rename.
class SignalsHeld {
public:
  SignalsHeld() {
    sigset_t set;
    sigemptyset(&set);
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
  for (int k = 0; k < 3; ++k) {
    sigaction(kEndingSignals[k], nullptr, &previous[k]);
    if (previous[k].sa_handler != SIG_IGN) sigaction(kEndingSignals[k], &action, nullptr);
  }
}

void ReleaseEndingSignals() {
  for (int k = 0; k < 3; ++k)
    sigaction(kEndingSignals[k], &previous[k], nullptr);
}

std::string Folder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (which need not exist yet); ELOOP after too many.
bool FollowLinks(std::string& path, int& error) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    std::string link(std::size_t(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
    const ssize_t n = readlink(path.c_str(), link.data(), link.size());
    if (n < 0) {
      error = errno;
      return false;
    }
    link.resize(std::size_t(n));
    path = link[0] == '/' ? link : Folder(path) + "/" + link;
  }
  error = ELOOP;
  return false;
}

mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

} // namespace

std::string OutputFile::CannotWrite(const std::string& reason) const {
  return "Cannot write \"" + path_ + "\": " + reason;
}

void OutputFile::Fail(int error) const {
  throw rtl::Exception(CannotWrite(std::strerror(error)));
}

OutputFile::OutputFile(const std::string& path) : path_(path), target_(path) {
  if (path == "-") {
    fd_ = STDOUT_FILENO;
    ownsFd_ = false;
    return;
  }
  if (path.back() == '/') Fail(EISDIR); // a folder's name, whether or not the folder exists
  int error = 0;
  if (!FollowLinks(target_, error)) Fail(error);
  struct stat st;
  const bool exists = stat(target_.c_str(), &st) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists && S_ISDIR(st.st_mode)) Fail(EISDIR);
  if (exists && !S_ISREG(st.st_mode)) {
    fd_ = open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) Fail(errno);
    return;
  }
  // A short name beside the target: any legal target name leaves room for it.
  std::string temp = Folder(target_) + "/.qr-XXXXXX";
  if (temp.size() > PATH_MAX) Fail(ENAMETOOLONG);
  SignalsHeld held;
  fd_ = mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) Fail(errno);
  if (exists) (void)!fchown(fd_, st.st_uid, st.st_gid); // only an owner's or root's run can
  if (fchmod(fd_, exists ? st.st_mode & 07777 : NewFileMode()) != 0) {
    const int error = errno;
    close(fd_);
    unlink(temp.c_str());
    Fail(error);
  }
  temp_ = temp;
  std::memcpy(pendingTemp, temp.c_str(), temp.size() + 1);
  CatchEndingSignals();
}

OutputFile::~OutputFile() {
  if (ownsFd_ && fd_ >= 0) close(fd_);
  if (!temp_.empty()) {
    SignalsHeld held;
    unlink(temp_.c_str());
    pendingTemp[0] = '\0';
    ReleaseEndingSignals();
  }
}

void OutputFile::Write(const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(n < 0 ? errno : EIO);
    p += n;
    size -= std::size_t(n);
  }
}

void OutputFile::Commit() {
  if (temp_.empty()) return; // written directly: there is nothing to replace
  if (fsync(fd_) != 0) Fail(errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail(errno);
  SignalsHeld held;
  if (rename(temp_.c_str(), target_.c_str()) != 0) Fail(errno);
  temp_.clear();
  pendingTemp[0] = '\0';
  ReleaseEndingSignals();
}

} // namespace tools
