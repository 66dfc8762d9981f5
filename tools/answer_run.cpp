#include "tools/answer_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "picture/png_read.h"
#include "platform/rtl/sysutils.h"

extern char** environ;

namespace tools {

namespace {

namespace fs = std::filesystem;

// Runs a Python file's Construction and writes its record (argv[2]) and its picture (argv[3]);
// what the answer prints goes to standard error, out of the record's way.
constexpr char kPythonDriver[] = R"py(import contextlib, runpy, sys
import quavenor
with contextlib.redirect_stdout(sys.stderr):
    answer = runpy.run_path(sys.argv[1], run_name="__answer__")
    construction = answer.get("Construction")
    if not callable(construction):
        sys.exit("the file defines no function Construction(Draw2D)")
    try:
        record = quavenor.record(construction, picture=sys.argv[3])
    except Exception as e:
        sys.exit(f"{type(e).__name__}: {e}")
with open(sys.argv[2], "w", encoding="utf-8") as f:
    f.write(record)
)py";

// The most of a record read, and of each end of what an answer writes on its outputs: enough
// for any exercise's record and for the lines that say what went wrong.
constexpr std::uintmax_t kLargestRecord = 64 << 20;
constexpr std::size_t kKeptOutput = 64 << 10;

// What a process wrote: its first and its last kKeptOutput bytes.
struct Kept {
  std::string Head, Tail;
  void Add(const char* data, std::size_t size) {
    const std::size_t toHead = std::min(size, kKeptOutput - Head.size());
    Head.append(data, toHead);
    Tail.append(data + toHead, size - toHead);
    if (Tail.size() > 2 * kKeptOutput) Tail.erase(0, Tail.size() - kKeptOutput);
  }
  std::string Text() const { return Head + Tail; }
};

struct Finished {
  int Status = -1; // the exit status, -1 when ended by a signal or the time limit
  bool TimedOut = false;
  Kept Out, Err;
};

std::string FileText(const std::string& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (!error && size > kLargestRecord)
    throw rtl::Exception("\"" + rtl::Printable(file) + "\" is larger than any record (64 MiB)");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw rtl::Exception("cannot read \"" + rtl::Printable(file) + "\"");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The answer's process group and scratch folder while they exist, for a signal that ends the
// check: the answer must not run on, nor its files stay, when the check is stopped.
volatile pid_t runningGroup = 0;
char scratchFolder[PATH_MAX];
constexpr const char* kScratchFiles[] = {"answer", "answer.py", "answer.json", "answer.png"};

void EndTheAnswer(int signal) {
  if (runningGroup > 0) kill(-runningGroup, SIGKILL);
  if (scratchFolder[0]) {
    char path[PATH_MAX + 32];
    for (const char* name : kScratchFiles) {
      std::snprintf(path, sizeof path, "%s/%s", scratchFolder, name);
      unlink(path);
    }
    rmdir(scratchFolder);
  }
  std::signal(signal, SIG_DFL);
  raise(signal);
}

void EndTheAnswerWithTheCheck() {
  static const bool caught = [] {
    struct sigaction action {};
    action.sa_handler = EndTheAnswer;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
      struct sigaction previous {};
      sigaction(s, nullptr, &previous);
      if (previous.sa_handler != SIG_IGN) sigaction(s, &action, nullptr);
    }
    return true;
  }();
  (void)caught;
}

// The command in a process group of its own, its output kept; the whole group is killed when
// the time runs out, so nothing it started is left running. `setting` (NAME=VALUE) is added to
// its environment.
Finished Run(const std::vector<std::string>& command, double seconds,
             const std::string& setting = "") {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw rtl::Exception("cannot start \"" + command[0] + "\"");
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    throw rtl::Exception("cannot start \"" + command[0] + "\"");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  std::vector<char*> argv;
  for (const std::string& a : command)
    argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> environment;
  if (!setting.empty()) environment.push_back(const_cast<char*>(setting.c_str()));
  for (char** e = environ; *e; ++e)
    environment.push_back(*e);
  environment.push_back(nullptr);
  pid_t pid;
  const int spawned =
      posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(out[0]);
    close(err[0]);
    throw rtl::Exception("cannot start \"" + rtl::Printable(command[0]) + "\"");
  }
  runningGroup = pid;
  Finished finished;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  Kept* sinks[2] = {&finished.Out, &finished.Err};
  for (int open = 2; open > 0;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      finished.TimedOut = true;
      break;
    }
    if (poll(fds, 2, int(left.count())) < 0) continue;
    for (int i = 0; i < 2; ++i)
      if (fds[i].fd >= 0 && fds[i].revents) {
        char buffer[65536];
        const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
        if (n > 0) {
          sinks[i]->Add(buffer, std::size_t(n));
        } else {
          fds[i].fd = -1;
          --open;
        }
      }
  }
  kill(-pid, SIGKILL); // whatever of the answer is still running
  close(out[0]);
  close(err[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  runningGroup = 0;
  if (!finished.TimedOut && WIFEXITED(status)) finished.Status = WEXITSTATUS(status);
  return finished;
}

// The last line that says something, or the first line with "error:" for a compiler.
std::string Line(const std::string& text, bool firstError) {
  std::istringstream lines(text);
  std::string line, chosen;
  while (std::getline(lines, line)) {
    if (firstError && line.find("error:") != std::string::npos) return line;
    if (line.find_first_not_of(" \t\r") != std::string::npos) chosen = line;
  }
  return chosen;
}

void Checked(const Finished& run, const std::string& what, double seconds) {
  if (run.TimedOut) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%g", seconds);
    throw rtl::Exception(what + " ran past the time limit of " + limit + " s (an endless loop?)");
  }
  if (run.Status != 0) {
    const std::string line = Line(run.Err.Text(), false);
    throw rtl::Exception(
        what + " failed: " + (line.empty() ? "status " + std::to_string(run.Status) : line));
  }
}

// A notebook's code cells, one after another, without the lines for the notebook itself
// (magics and shell commands).
std::string NotebookCode(const std::string& file) {
  std::string code;
  try {
    const nlohmann::json notebook = nlohmann::json::parse(FileText(file));
    for (const nlohmann::json& cell : notebook.at("cells")) {
      if (cell.at("cell_type") != "code") continue;
      const nlohmann::json& source = cell.at("source");
      std::string text;
      if (source.is_string())
        text = source.get<std::string>();
      else
        for (const nlohmann::json& line : source)
          text += line.get<std::string>();
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);)
        if (line.rfind('%', 0) != 0 && line.rfind('!', 0) != 0) code += line + "\n";
    }
  } catch (const nlohmann::json::exception& e) {
    throw rtl::Exception("\"" + rtl::Printable(file) +
                         "\" is not a notebook: " + rtl::Printable(e.what()));
  }
  return code;
}

// A folder of its own for the answer's files, removed with everything in it; one at a time.
class Scratch {
public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "quavenor-check-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw rtl::Exception("cannot make a temporary folder");
    path_ = pattern;
    std::snprintf(scratchFolder, sizeof scratchFolder, "%s", pattern.c_str());
  }
  ~Scratch() {
    scratchFolder[0] = '\0';
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  std::string File(const char* name) const { return (path_ / name).string(); }

private:
  fs::path path_;
};

std::string Environment(const char* name, const char* otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? value : otherwise;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;)
    words.push_back(w);
  return words;
}

// The record and the picture that a run left in the scratch folder.
Answer Drawn(const Scratch& scratch) {
  Answer answer;
  answer.Record = FileText(scratch.File("answer.json"));
  answer.Picture = std::make_unique<vcl::TBitmap>();
  ReadPng(scratch.File("answer.png"), *answer.Picture);
  return answer;
}

Answer PythonAnswer(const std::string& file, const Scratch& scratch, double seconds) {
  Checked(Run({Environment("QUAVENOR_PYTHON", QUAVENOR_PYTHON), "-c", kPythonDriver, file,
               scratch.File("answer.json"), scratch.File("answer.png")},
              seconds),
          "the construction", seconds);
  return Drawn(scratch);
}

Answer CppAnswer(const std::string& file, const Scratch& scratch, double seconds) {
  const Finished flags =
      Run({"pkg-config", "--define-prefix", "--cflags", "--libs", "quavenor"}, seconds);
  if (flags.Status != 0)
    throw rtl::Exception(
        "cannot build C++: pkg-config finds no quavenor (install libquavenor-dev)");
  const std::string program = scratch.File("answer");
  std::vector<std::string> build = {Environment("CXX", "c++"), "-std=c++20", file, "-o", program};
  for (const std::string& flag : Words(flags.Out.Text()))
    build.push_back(flag);
  // The compiler's words in plain ASCII, which a one-line message keeps as they are.
  const Finished built = Run(build, seconds, "LC_ALL=C");
  if (built.TimedOut) throw rtl::Exception("building the construction ran past the time limit");
  if (built.Status != 0) throw rtl::Exception(Line(built.Err.Text(), true));
  Checked(Run({program, "--record", scratch.File("answer.json"), "--picture",
               scratch.File("answer.png")},
              seconds),
          "the construction", seconds);
  return Drawn(scratch);
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

} // namespace

Answer ReadAnswer(const std::string& file, double seconds) {
  if (EndsWith(file, ".js"))
    throw rtl::Exception("a lab's JavaScript is checked in the lab; here, give its record, a C++ "
                         "or Python file or a notebook");
  const bool python = EndsWith(file, ".py"), notebook = EndsWith(file, ".ipynb");
  const bool cpp = EndsWith(file, ".cpp") || EndsWith(file, ".cc");
  if (!python && !notebook && !cpp) return {FileText(file), nullptr}; // a record
  EndTheAnswerWithTheCheck();
  const Scratch scratch;
  if (cpp) return CppAnswer(file, scratch, seconds);
  if (python) return PythonAnswer(file, scratch, seconds);
  const std::string code = NotebookCode(file);
  std::ofstream(scratch.File("answer.py"), std::ios::binary) << code;
  return PythonAnswer(scratch.File("answer.py"), scratch, seconds);
}

} // namespace tools
