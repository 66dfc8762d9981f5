// quavenor-render as a user runs it: the pictures it writes and how it refuses bad arguments.
// The same suite runs a construction's program after --render, which must behave alike.
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pwd.h>
#include <sched.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "picture/output_file.h"
#include "tests/support/headless_app.h"
#include "tests/support/picture.h"

namespace {

namespace fs = std::filesystem;

// The tool under test: its name in messages, how its usage calls it, its version line.
const std::string kName = QUAVENOR_RENDER_NAME;
const std::string kCommand = QUAVENOR_RENDER_COMMAND;
const std::string kVersion = QUAVENOR_RENDER_VERSION;
const std::string kCommandTail = kCommand.substr(std::min(kCommand.size(), kName.size()));

struct ToolRun {
  int status;
  std::string output; // standard output and error together
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s)
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Someone the tool can run as.
struct Account {
  uid_t uid;
  gid_t gid;
};

// Runs the tool with the arguments, after any environment settings or shell commands
// ("NAME=value ...", "umask 027;"); standard output may go elsewhere (">file"), else it comes
// back in the output with standard error. With an account, the shell and the tool run as that
// user (through setpriv: a spawned child, as popen makes, is the one that qemu-user runs).
ToolRun RenderTool(const std::vector<std::string>& args, const std::string& environment = "",
                   const std::string& redirectOutput = "", const Account* as = nullptr) {
  std::string command =
      environment + " " QUAVENOR_RENDER_RUNNER " " + Quote(QUAVENOR_RENDER) + " " + kCommandTail;
  for (const std::string& a : args)
    command += " " + Quote(a);
  command += " 2>&1 " + redirectOutput;
  std::vector<std::string> argv;
  if (as)
    argv = {"setpriv", "--reuid=" + std::to_string(as->uid), "--regid=" + std::to_string(as->gid),
            "--clear-groups"};
  argv.insert(argv.end(), {"/bin/sh", "-c", command});
  std::vector<char*> argp;
  for (std::string& a : argv)
    argp.push_back(a.data());
  argp.push_back(nullptr);
  ToolRun run{-1, ""};
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  pid_t child = -1;
  const int error = posix_spawnp(&child, argp[0], &actions, nullptr, argp.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  char buffer[4096];
  for (ssize_t n; error == 0 && (n = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0)
      run.output.append(buffer, std::size_t(n));
    else if (errno != EINTR)
      break;
  }
  close(pipeEnds[0]);
  int status = 0;
  if (error == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status))
    run.status = WEXITSTATUS(status);
  return run;
}

class RenderToolRun : public HeadlessApp {
protected:
  RenderToolRun()
      : dir(fs::temp_directory_path() / ("quavenor-render-test-" + std::to_string(getpid()))) {
    fs::create_directories(dir);
  }
  ~RenderToolRun() override { fs::remove_all(dir); }
  std::string File(const char* name) const { return (dir / name).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  fs::path dir;
};

TEST_F(RenderToolRun, PictureEqualsTheHeadlessPlotWindow) {
  for (int presses : {0, 1, 2}) {
    const std::string out = File("picture.png");
    const ToolRun run = RenderTool({"--presses", std::to_string(presses), out});
    ASSERT_EQ(run.status, 0) << run.output;
    const Picture png = ReadPng(out);
    EXPECT_EQ(png.Width, 500);
    EXPECT_EQ(png.Height, 500);
    EXPECT_TRUE(png.Pixels == PictureOf(Surface()).Pixels) << presses << " presses";
    PressDraw(); // the in-process window follows one press behind the next round
  }
}

// The pictures that the platform's own drawing engine made of the same presses, every pixel
// (tests/fixtures/README.md says where they come from).
TEST_F(RenderToolRun, PicturesEqualThePlatformsOwn) {
  const struct {
    int presses;
    const char* reference;
  } cases[] = {{1, "scene_full.png"}, {2, "scene_press2.png"}};
  for (const auto& c : cases) {
    const std::string out = File("picture.png");
    const ToolRun run = RenderTool({"--presses", std::to_string(c.presses), out});
    ASSERT_EQ(run.status, 0) << run.output;
    const Picture png = ReadPng(out);
    const Picture reference = ReadPng(std::string(QUAVENOR_FIXTURES) + "/" + c.reference);
    ASSERT_EQ(png.Width, reference.Width);
    ASSERT_EQ(png.Height, reference.Height);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < png.Height; ++y)
      for (int x = 0; x < png.Width; ++x)
        if (png.At(x, y) != reference.At(x, y) && differing++ == 0) firstX = x, firstY = y;
    EXPECT_EQ(differing, 0) << c.reference << ": the first at (" << firstX << ", " << firstY << ")";
  }
}

TEST_F(RenderToolRun, OnePressByDefault) {
  const std::string out = File("default.png");
  ASSERT_EQ(RenderTool({out}).status, 0);
  PressDraw();
  EXPECT_TRUE(ReadPng(out).Pixels == PictureOf(Surface()).Pixels);
}

TEST_F(RenderToolRun, BadArgumentsExitTwoAndLeaveTheFileAlone) {
  const std::string existing = File("keep.png");
  std::ofstream(existing) << "an earlier picture";
  struct Case {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--presses", "x", existing}, "whole number from 0 to 1000"},
      {{"--presses", "1001", existing}, "whole number from 0 to 1000"},
      {{"--presses", "-1", existing}, "whole number from 0 to 1000"},
      {{"--presses", "2.5", existing}, "whole number from 0 to 1000"},
      {{"--presses"}, "--presses needs a number"},
      {{"--scale", "0", existing}, "--scale takes a whole number from 1 to 8, not 0"},
      {{"--scale=9", existing}, "--scale takes a whole number from 1 to 8, not 9"},
      {{"--scale", "2x", existing}, "--scale takes a whole number from 1 to 8"},
      {{existing, "--scale"}, "--scale needs a number"},
      {{"--scale", "000000009", existing}, "--scale takes a whole number from 1 to 8, not 9\n"},
      {{"--presses=00000001001", existing}, "from 0 to 1000, not 1001\n"},
      {{"--", "--scale", existing}, "only one output file"},
      {{}, "no output file"},
      {{""}, "file name is empty"},
      {{"--colour", existing}, "unknown option"},
      {{"--two\nlines\r", existing}, "unknown option \"--two\\x0Alines\\x0D\""},
      {{existing, "second.png"}, "only one output file"},
      {{File("missing-folder/out.png")}, "Cannot write"},
      {{(dir / "keep.png" / "inside.png").string()}, "Cannot write"},
      // PNG data under a name that promises another format
      {{File("out.jpg")}, "ends in .jpg, for JPEG pictures, but the picture is PNG"},
      {{File("Slide.JPEG")}, "ends in .JPEG, for JPEG pictures"},
      {{File("handout.Tiff")}, "for TIFF pictures"},
      {{File("plot.png.gif")}, "for GIF pictures"},
      {{"--scale", "2", File("board.webp")}, "for WebP pictures"},
      {{"--", File("-.svg")}, "for SVG pictures"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RenderTool(c.args);
    EXPECT_EQ(run.status, 2) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(Contents(existing), "an earlier picture");
  }
  // Nothing half-written is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// The faces' folder hidden behind an empty one, in a mount namespace of the tool's own.
TEST_F(RenderToolRun, MissingFaceFileIsOneLineNamingThePackage) {
  const std::string empty = File("no-faces");
  fs::create_directory(empty);
  const std::string hide = "unshare --mount --map-root-user sh -c 'mount --bind " + empty +
                           " /usr/share/wine/fonts && exec \"$0\" \"$@\"'";
  if (std::system((hide + " true >/dev/null 2>&1").c_str()) != 0)
    GTEST_SKIP() << "no mount namespace can be made here to hide the faces' folder";
  const std::string out = File("picture.png");
  const ToolRun run = RenderTool({"--presses", "3", out}, hide);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("/usr/share/wine/fonts/sserife.fon for \"MS Sans Serif\" cannot be "
                            "read: install the package fonts-wine"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << "once, not per press";
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(RenderToolRun, ScaleRepeatsEveryPixelAsASquare) {
  PressDraw();
  const Picture plot = PictureOf(Surface());
  for (int scale : {2, 8}) {
    const std::string out = File("scaled.png");
    const ToolRun run = RenderTool({"--scale", std::to_string(scale), out});
    ASSERT_EQ(run.status, 0) << run.output;
    const Picture png = ReadPng(out);
    ASSERT_EQ(png.Width, 500 * scale);
    ASSERT_EQ(png.Height, 500 * scale);
    int wrong = 0;
    for (int y = 0; y < png.Height; ++y)
      for (int x = 0; x < png.Width; ++x)
        wrong += png.At(x, y) != plot.At(x / scale, y / scale);
    EXPECT_EQ(wrong, 0) << "scale " << scale;
  }
}

TEST_F(RenderToolRun, HelpAndVersionAnswerWithStatusZero) {
  struct Case {
    const char* arg;
    std::string says;
  } cases[] = {
      {"--help", "Usage: " + kCommand + " [--presses N] [--scale S] [--] FILE.png\n"},
      {"-h", "Usage: " + kCommand + " "},
      {"--version", kVersion + "\n"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RenderTool({c.arg});
    EXPECT_EQ(run.status, 0) << c.arg;
    EXPECT_EQ(run.output.rfind(c.says, 0), 0u) << run.output;
  }
}

// Numbers are the same with any count of leading zeros, and "--" ends the options, so that a
// file's name may start with "-".
TEST_F(RenderToolRun, LeadingZerosAndADoubleDashAreAccepted) {
  const struct {
    std::vector<std::string> args;
    const char* picture; // in the test's folder, where the tool runs
    int width;
  } cases[] = {
      {{"--scale", "02", "a.png"}, "a.png", 1000},
      {{"--scale=00002", "b.png"}, "b.png", 1000},
      {{"--presses", "000000000000", "--scale", "0000000000002", "c.png"}, "c.png", 1000},
      {{"--", "-dash.png"}, "-dash.png", 500},
      {{"--scale", "2", "--", "--scale"}, "--scale", 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    const ToolRun run = RenderTool(c.args, "cd " + Quote(dir.string()) + ";");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadPng(File(c.picture)).Width, c.width);
  }
}

// Standard output by any of its names reaches the reader of a pipe: here, this test.
TEST_F(RenderToolRun, StandardOutputByAnyNameIntoAPipe) {
  PressDraw();
  const std::vector<vcl::TColor> want = PictureOf(Surface()).Pixels;
  for (const char* name : {"-", "/dev/stdout", "/dev/fd/1"}) {
    SCOPED_TRACE(name);
    const ToolRun run = RenderTool({name});
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 200);
    std::ofstream(File("piped.png"), std::ios::binary) << run.output;
    EXPECT_TRUE(ReadPng(File("piped.png")).Pixels == want);
  }
}

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  lstat(path.c_str(), &st);
  return st.st_mode;
}

// Every entry of a folder but the ones named.
std::vector<std::string> Others(const fs::path& folder, std::vector<std::string> known) {
  std::vector<std::string> others;
  for (const auto& e : fs::directory_iterator(folder))
    if (std::find(known.begin(), known.end(), e.path().filename()) == known.end())
      others.push_back(e.path().filename());
  return others;
}

// Each kind of target gets the picture and stays what it was: a regular file is replaced and
// keeps its mode, a new one follows the umask, a link stays a link, a FIFO's reader gets the
// picture, a device stays a device, "-" is standard output.
TEST_F(RenderToolRun, EveryKindOfTargetGetsThePictureAndStaysWhatItWas) {
  PressDraw();
  const std::vector<vcl::TColor> want = PictureOf(Surface()).Pixels;
  int fifo = -1;
  const struct Case {
    const char* what;
    std::string arg, shell, redirect;
    std::function<void()> prepare;
    std::string pictureAt; // where the picture must then be read
    mode_t kind;           // what the argument must still be, permissions included
  } cases[] = {
      {"new file, umask 027", File("new.png"), "umask 027;", "", [] {}, File("new.png"),
       S_IFREG | 0640},
      {"new file, umask 0", File("open.png"), "umask 0;", "", [] {}, File("open.png"),
       S_IFREG | 0666},
      {"file of mode 0600", File("private.png"), "umask 0;", "",
       [&] {
         std::ofstream(File("private.png")) << "old";
         chmod(File("private.png").c_str(), 0600);
       },
       File("private.png"), S_IFREG | 0600},
      {"file of mode 0751", File("odd.png"), "", "",
       [&] {
         std::ofstream(File("odd.png")) << "old";
         chmod(File("odd.png").c_str(), 0751);
       },
       File("odd.png"), S_IFREG | 0751},
      {"link to a file", File("link.png"), "", "",
       [&] {
         std::ofstream(File("target.png")) << "old";
         chmod(File("target.png").c_str(), 0640);
         fs::create_symlink("target.png", File("link.png"));
       },
       File("target.png"), S_IFLNK | 0777},
      {"link to no file yet", File("ahead.png"), "", "",
       [&] { fs::create_symlink("later.png", File("ahead.png")); }, File("later.png"),
       S_IFLNK | 0777},
      {"name of 255 bytes", File((std::string(251, 'x') + ".png").c_str()), "", "", [] {},
       File((std::string(251, 'x') + ".png").c_str()), S_IFREG | 0644},
      {"standard output", "-", "", ">" + Quote(File("stdout.png")), [] {}, File("stdout.png"), 0},
      {"standard output by name", "/dev/stdout", "", ">" + Quote(File("by-name.png")), [] {},
       File("by-name.png"), 0},
      {"FIFO", File("fifo"), "", "",
       [&] {
         mkfifo(File("fifo").c_str(), 0620);
         chmod(File("fifo").c_str(), 0620);
         // A reader that is there before the writer and never waits: the picture fits the pipe.
         fifo = open(File("fifo").c_str(), O_RDONLY | O_NONBLOCK);
       },
       File("from-fifo.png"), S_IFIFO | 0620},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.prepare();
    const ToolRun run = RenderTool({c.arg}, "umask 022;" + c.shell, c.redirect);
    ASSERT_EQ(run.status, 0) << run.output;
    if (fifo >= 0) {
      std::string bytes(1 << 20, '\0');
      const ssize_t n = read(fifo, bytes.data(), bytes.size());
      close(fifo);
      fifo = -1;
      std::ofstream(c.pictureAt, std::ios::binary).write(bytes.data(), std::max<ssize_t>(n, 0));
    }
    if (c.kind) {
      EXPECT_EQ(ModeOf(c.arg), c.kind) << std::oct << ModeOf(c.arg);
    }
    EXPECT_TRUE(ReadPng(c.pictureAt).Pixels == want);
  }
  EXPECT_EQ(ModeOf(File("target.png")), S_IFREG | 0640) << "a linked file keeps its mode";
  EXPECT_EQ(Others(dir, {}).size(), std::size(cases) + 3) // targets, links' files, read FIFO
      << "no temporary file is left";
}

// A device is written, never replaced by a file (as root, /dev/null would become a PNG for the
// whole machine). The devices are made in the test's folder, which needs root.
TEST_F(RenderToolRun, DevicesAreWrittenNotReplaced) {
  if (mknod(File("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 ||
      mknod(File("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "making device nodes needs root";
  EXPECT_EQ(RenderTool({File("null")}).status, 0);
  const ToolRun full = RenderTool({File("full")});
  EXPECT_EQ(full.status, 2);
  EXPECT_NE(full.output.find("No space left on device"), std::string::npos) << full.output;
  EXPECT_EQ(std::count(full.output.begin(), full.output.end(), '\n'), 1) << full.output;
  EXPECT_TRUE(S_ISCHR(ModeOf(File("null"))));
  EXPECT_TRUE(S_ISCHR(ModeOf(File("full"))));
  EXPECT_EQ(Others(dir, {"null", "full"}), std::vector<std::string>());
}

// A failed write is one line with status 2 and leaves no file behind; a file being replaced
// stays whole.
TEST_F(RenderToolRun, FailedWritesAreOneLineAndLeaveNothing) {
  fs::create_directory(dir / "folder");
  fs::create_symlink("loop-b", File("loop-a"));
  fs::create_symlink("loop-a", File("loop-b"));
  std::ofstream(File("kept.png")) << "an earlier picture";
  const struct {
    std::string arg, shell;
    const char* says;
  } cases[] = {
      {File("folder") + "/", "", "Is a directory"},
      {File("folder"), "", "Is a directory"},
      {File("absent") + "/", "", "Is a directory"},
      {File("loop-a"), "", "Too many levels of symbolic links"},
      {File("big.png"), "ulimit -f 1;", "File too large"},
      {File("kept.png"), "ulimit -f 1;", "File too large"},
      {File((std::string(256, 'x') + ".png").c_str()), "", "File name too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    const ToolRun run = RenderTool({c.arg}, c.shell);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(Others(dir, {"folder", "loop-a", "loop-b", "kept.png"}), std::vector<std::string>());
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
    EXPECT_EQ(Contents(File("kept.png")), "an earlier picture");
  }
}

// Makes this process's file systems seem to have no unnamed files: opening one fails as it does
// where a file system has none. False where the kernel does not take the filter.
bool WithoutUnnamedFiles() {
#if defined(__x86_64__) || defined(__aarch64__)
#if defined(__x86_64__)
  constexpr std::uint32_t kArch = AUDIT_ARCH_X86_64;
#else
  constexpr std::uint32_t kArch = AUDIT_ARCH_AARCH64;
#endif
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])), // flags, low half
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
  return false;
#endif
}

constexpr int kNoFilter = 77; // a child's status where WithoutUnnamedFiles failed

// Runs body in a child that has no unnamed files when asked (and never dumps core); its status.
int InChild(bool unnamed, const std::function<void()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!unnamed && !WithoutUnnamedFiles()) _exit(kNoFilter);
    body();
    _exit(0);
  }
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return status;
}

// No signal part-way leaves anything behind. An unnamed temporary file goes with the process,
// even one killed outright; a named one, where the file system has no unnamed files, is removed
// by the handler of every signal that ends a process and can be caught. A file being replaced
// stays whole.
TEST_F(RenderToolRun, EndingSignalsRemoveTheTemporaryFile) {
  const int probe = open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  const bool haveUnnamed = probe >= 0;
  if (haveUnnamed) close(probe);
  std::ofstream(File("kept.png")) << "an earlier picture";
  for (bool unnamed : {true, false}) {
    for (const char* name : {"new.png", "kept.png"}) {
      for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                         SIGPROF, SIGXCPU, SIGPIPE, SIGKILL}) {
        if (signal == SIGKILL && !(unnamed && haveUnnamed)) continue; // nothing can clean up
        SCOPED_TRACE(std::string(unnamed ? "unnamed " : "named ") + name + " " + strsignal(signal));
        const int status = InChild(unnamed, [&] {
          tools::OutputFile out(File(name));
          out.Write("\x89PNG", 4);
          raise(signal);
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoFilter)
          GTEST_SKIP() << "the kernel takes no seccomp filter to hide unnamed files";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(Others(dir, {"kept.png", "ignoring.png"}), std::vector<std::string>());
        EXPECT_EQ(Contents(File("kept.png")), "an earlier picture");
      }
    }
    // A signal the process ignores ends nothing while the file is written.
    fs::remove(File("ignoring.png"));
    const int status = InChild(unnamed, [&] {
      std::signal(SIGHUP, SIG_IGN);
      tools::OutputFile out(File("ignoring.png"));
      raise(SIGHUP);
      out.Write("\x89PNG", 4);
      out.Commit();
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Contents(File("ignoring.png")), "\x89PNG");
    EXPECT_EQ(Others(dir, {"kept.png", "ignoring.png"}), std::vector<std::string>());
  }
}

// The user the permission cases run as: the current one, or "nobody" for root.
std::optional<Account> UnprivilegedUser() {
  if (geteuid() != 0) return Account{geteuid(), getegid()};
  const passwd* nobody = getpwnam("nobody");
  if (!nobody || nobody->pw_uid == 0) return std::nullopt;
  return Account{nobody->pw_uid, nobody->pw_gid};
}

// Whether the file is a PNG of these pixels (a failure to read it is a no, not an end).
bool HoldsPicture(const std::string& path, const std::vector<vcl::TColor>& pixels) {
  try {
    return ReadPng(path).Pixels == pixels;
  } catch (const rtl::Exception&) {
    return false;
  }
}

struct PermissionCase {
  const char* what;
  bool openFolder; // the user may write the folder
  bool rootsFile;  // the file is root's rather than the user's
  mode_t mode;     // the file's
  bool secondName; // the file has another name (a hard link) in the folder
  bool written;    // the picture is written; otherwise refused with "Permission denied"
};

// The tool as an unprivileged user, against files that the kernel lets them write or not: each
// file is refused as cp refuses it, or gets the picture and keeps its owner, mode and names.
class RenderToolPermissions : public RenderToolRun {
protected:
  void Run(const std::vector<PermissionCase>& cases) {
    const std::optional<Account> user = UnprivilegedUser();
    if (!user) GTEST_SKIP() << "no unprivileged user to run the tool as";
    const Account* as = geteuid() == 0 ? &*user : nullptr;
    fs::permissions(dir, fs::perms(0755));
    if (RenderTool({"--version"}, "", "", as).status != 0)
      GTEST_SKIP() << "user " << user->uid << " cannot run " << QUAVENOR_RENDER
                   << (as ? " (through setpriv)" : "");
    PressDraw();
    const std::vector<vcl::TColor> want = PictureOf(Surface()).Pixels;
    const fs::path open = dir / "open", closed = dir / "closed";
    fs::create_directories(open);
    fs::create_directories(closed);
    std::vector<std::string> files;
    for (const PermissionCase& c : cases) {
      const std::string file = ((c.openFolder ? open : closed) / c.what).string();
      std::ofstream(file) << "old";
      if (!c.rootsFile) {
        EXPECT_EQ(chown(file.c_str(), user->uid, user->gid), 0);
      }
      chmod(file.c_str(), c.mode);
      if (c.secondName) fs::create_hard_link(file, file + ".also");
      files.push_back(file);
    }
    if (as) { // root's folders: one everybody may write, one nobody else may
      fs::permissions(open, fs::perms(0777));
    } else { // the user's own folders
      fs::permissions(closed, fs::perms(0555));
    }
    for (std::size_t k = 0; k < cases.size(); ++k) {
      const PermissionCase& c = cases[k];
      SCOPED_TRACE(c.what);
      struct stat before {
      }, after{};
      stat(files[k].c_str(), &before);
      const ToolRun run = RenderTool({files[k]}, "", "", as);
      stat(files[k].c_str(), &after);
      if (c.written) {
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(HoldsPicture(files[k], want));
        if (c.secondName) {
          EXPECT_TRUE(HoldsPicture(files[k] + ".also", want)) << "the second name has it too";
        }
      } else {
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.output, kName + ": Cannot write \"" + files[k] + "\": Permission denied\n");
        EXPECT_TRUE(Contents(files[k]) == "old") << "the file is left as it was";
      }
      EXPECT_EQ(after.st_uid, before.st_uid) << "the file keeps its owner";
      EXPECT_EQ(after.st_mode, before.st_mode) << std::oct << after.st_mode;
    }
    fs::permissions(closed, fs::perms(0755));
    std::vector<std::string> left = Others(open, {}), closedLeft = Others(closed, {});
    left.insert(left.end(), closedLeft.begin(), closedLeft.end());
    std::vector<std::string> known;
    for (const PermissionCase& c : cases) {
      known.push_back(c.what);
      if (c.secondName) known.push_back(std::string(c.what) + ".also");
    }
    std::sort(left.begin(), left.end());
    std::sort(known.begin(), known.end());
    EXPECT_EQ(left, known) << "no temporary file is left";
  }
};

TEST_F(RenderToolPermissions, TheUsersOwnFilesAsTheKernelAllows) {
  Run({
      {"own.png", true, false, 0640, false, true},
      {"with-a-second-name.png", true, false, 0644, true, true},
      {"read-only.png", true, false, 0444, false, false},
      {"in-a-closed-folder.png", false, false, 0644, false, true},
  });
}

TEST_F(RenderToolPermissions, OtherUsersFilesAreRefusedOrWrittenInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the test files of another user";
  Run({
      {"roots.png", true, true, 0644, false, false},
      {"roots-shared.png", true, true, 0666, false, true},
  });
}

// However little memory the tool may have, it draws the picture or says in one line, with
// status 1, that memory ran out: never a message that blames something else, never a crash.
// Every limit is tried, in steps, from where the program can start up to where it draws; with
// no press, the fonts' library (which reports its own failures as missing fonts) stays out.
TEST_F(RenderToolRun, RunningOutOfMemoryIsOneLineWithStatusOne) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's shadow memory needs more address space than the limits";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer's shadow memory needs more address space than the limits";
#endif
#endif
  if (std::string(QUAVENOR_RENDER_RUNNER) != "")
    GTEST_SKIP() << "the emulator's own address space is larger than the limits";
  const std::string out = File("limited.png");
  int kib = 4096;
  for (const auto& [scale, step] : {std::pair{"1", 128}, std::pair{"8", 512}}) {
    SCOPED_TRACE(std::string("scale ") + scale);
    int outOfMemory = 0;
    bool drawn = false;
    for (; kib <= 512 * 1024 && !drawn; kib += step) {
      const ToolRun run = RenderTool({"--presses", "0", "--scale", scale, out},
                                     "ulimit -v " + std::to_string(kib) + ";");
      // The dynamic loader's own status ("error while loading shared libraries", or its "out of
      // memory"): the program never started.
      if (run.status == 127) continue;
      drawn = run.status == 0;
      if (drawn) break;
      ++outOfMemory;
      EXPECT_EQ(run.status, 1) << kib << " KiB: " << run.output;
      EXPECT_EQ(run.output, kName + ": out of memory\n") << kib << " KiB";
      EXPECT_EQ(Others(dir, {}), std::vector<std::string>()) << kib << " KiB";
    }
    EXPECT_TRUE(drawn);
    EXPECT_GT(outOfMemory, 0) << "no limit was too small: nothing was tried";
    EXPECT_EQ(ReadPng(out).Width, 500 * std::stoi(scale));
    fs::remove(out);
  }
}

// Which mount a path is on.
std::uint64_t MountOf(const fs::path& path) {
  struct statx st {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_MNT_ID, &st) != 0 || !(st.stx_mask & STATX_MNT_ID))
    return 0;
  return st.stx_mnt_id;
}

// Where the mount holding path is mounted: its highest folder on the same mount.
fs::path MountPointOf(fs::path path) {
  path = fs::canonical(path);
  const std::uint64_t mount = MountOf(path);
  while (path.has_relative_path() && MountOf(path.parent_path()) == mount)
    path = path.parent_path();
  return path;
}

// Makes this process's mounts its own, once, so that a test may mount over its folder unseen by
// the rest of the machine; the tools it runs inherit them. In a chroot, whose root is no mount
// point, the mount holding the test folders is the one made private. The reason it cannot, or "".
std::string OwnMounts() {
  static const std::string reason = []() -> std::string {
    if (geteuid() != 0) return "mounting a file system needs root";
    if (unshare(CLONE_NEWNS) != 0)
      return std::string("no mount namespace can be made here: ") + std::strerror(errno);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return "";
    const fs::path holder = MountPointOf(fs::temp_directory_path());
    if (mount(nullptr, holder.c_str(), nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return "";
    return "neither / nor " + holder.string() +
           " (which holds the test folders) can be made a private mount: " + std::strerror(errno);
  }();
  return reason;
}

// Undoes a test's mount, whatever becomes of the test.
struct Mounted {
  std::string at;
  ~Mounted() { umount2(at.c_str(), MNT_DETACH); }
};

// In a sticky folder that anybody may write (as /tmp), a link is followed only when it is the
// user's own or the folder owner's, as the kernel follows them where fs.protected_symlinks is 1
// (and here whatever it is): another user's link cannot make the tool write a file they could
// not. A link to no file there is not written through at all, as cp refuses it. The links are
// given to another user, which needs root.
TEST_F(RenderToolRun, OtherUsersLinksInASharedFolderAreNotFollowed) {
  const std::optional<Account> other = UnprivilegedUser();
  if (geteuid() != 0 || !other) GTEST_SKIP() << "giving links to another user needs root";
  PressDraw();
  const std::vector<vcl::TColor> want = PictureOf(Surface()).Pixels;
  const fs::path shared = dir / "shared", theirs = dir / "theirs", closed = dir / "closed";
  for (const fs::path& folder : {shared, theirs, closed})
    fs::create_directory(folder);
  chmod(shared.c_str(), 01777);
  chmod(theirs.c_str(), 01777);
  ASSERT_EQ(chown(theirs.c_str(), other->uid, other->gid), 0);
  chmod(closed.c_str(), 0700);
  for (const char* name : {"secret.conf", "mine.png", "owners.png"})
    std::ofstream(closed / name) << "old";
  const auto link = [&](const fs::path& at, const fs::path& to, uid_t owner) {
    fs::create_symlink(to, at);
    EXPECT_EQ(lchown(at.c_str(), owner, owner ? other->gid : 0), 0);
  };
  link(shared / "plot.png", closed / "secret.conf", other->uid);
  link(shared / "new.png", closed / "new.conf", other->uid);
  link(shared / "folder", closed, other->uid);
  link(shared / "chain.png", shared / "plot.png", 0);
  link(shared / "ahead.png", closed / "ahead.png", 0);
  link(shared / "mine.png", closed / "mine.png", 0);
  link(theirs / "owners.png", closed / "owners.png", other->uid);
  const struct {
    fs::path arg;
    const char* says;
  } refused[] = {
      {shared / "plot.png", "Permission denied"},            // another user's, to a file
      {shared / "new.png", "Permission denied"},             // another user's, to no file
      {shared / "folder" / "plot.png", "Permission denied"}, // another user's, to a folder
      {shared / "chain.png", "Permission denied"},           // the user's own, to another's
      {shared / "ahead.png", "not writing through a link to no file in a folder anybody may write"},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.arg);
    const ToolRun run = RenderTool({c.arg.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, kName + ": Cannot write \"" + c.arg.string() + "\": " + c.says + "\n");
  }
  EXPECT_EQ(Contents((closed / "secret.conf").string()), "old");
  // The user's own link, and the folder owner's, are followed.
  for (const fs::path& arg : {shared / "mine.png", theirs / "owners.png"}) {
    SCOPED_TRACE(arg);
    const ToolRun run = RenderTool({arg.string()});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(HoldsPicture((closed / arg.filename()).string(), want));
  }
  std::vector<std::string> left = Others(closed, {});
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"mine.png", "owners.png", "secret.conf"}));
}

// The bytes of one entry of an access control list as the kernel stores it in
// system.posix_acl_access: tag, permissions and id, little-endian.
std::string AclEntry(std::uint16_t tag, std::uint16_t permissions, std::uint32_t id = ~0u) {
  std::string bytes;
  for (std::uint32_t value : {std::uint32_t(tag), std::uint32_t(permissions)})
    bytes += {char(value & 0xFF), char(value >> 8)};
  for (int shift = 0; shift < 32; shift += 8)
    bytes += char((id >> shift) & 0xFF);
  return bytes;
}

std::string AttributeOf(const std::string& path, const char* name) {
  std::string value(4096, '\0');
  const ssize_t n = getxattr(path.c_str(), name, value.data(), value.size());
  value.resize(n < 0 ? 0 : std::size_t(n));
  return value;
}

// A replaced file keeps its access control list and its extended attributes: with u:nobody:rw-,
// mask::rw- and user.comment, the picture in its place has them all, and its group (whose bits
// in the mode show the mask) gains no write.
TEST_F(RenderToolRun, AReplacedFileKeepsItsAccessControlListAndAttributes) {
  PressDraw();
  const std::vector<vcl::TColor> want = PictureOf(Surface()).Pixels;
  const std::string file = File("shared.png");
  std::ofstream(file) << "an earlier picture";
  chmod(file.c_str(), 0644);
  const std::string acl = std::string("\x02\0\0\0", 4) + AclEntry(0x01, 6) + // user::rw-
                          AclEntry(0x02, 6, 65534) +                         // user:nobody:rw-
                          AclEntry(0x04, 4) +                                // group::r--
                          AclEntry(0x10, 6) +                                // mask::rw-
                          AclEntry(0x20, 4);                                 // other::r--
  const std::string comment = "the orbit, for Tuesday's handout";
  if (setxattr(file.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0 ||
      setxattr(file.c_str(), "user.comment", comment.data(), comment.size(), 0) != 0)
    GTEST_SKIP() << "the file system of " << dir << " takes no access control list or user "
                 << "attribute: " << std::strerror(errno);
  const mode_t mode = ModeOf(file);
  const ToolRun run = RenderTool({file});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(HoldsPicture(file, want));
  EXPECT_EQ(AttributeOf(file, "system.posix_acl_access"), acl);
  EXPECT_EQ(AttributeOf(file, "user.comment"), comment);
  EXPECT_EQ(ModeOf(file), mode) << std::oct << ModeOf(file);
  EXPECT_EQ(Others(dir, {"shared.png"}), std::vector<std::string>());
}

// A file mounted on the name, as a container's single-file volume (-v ./out.png:/out.png) is,
// cannot be renamed over: the picture is written into it, by the tool (with an unnamed file)
// and by the writer with a named temporary file, where the file system has no unnamed files.
TEST_F(RenderToolRun, AFileMountedOnTheNameIsWrittenInPlace) {
  if (const std::string reason = OwnMounts(); !reason.empty()) GTEST_SKIP() << reason;
  PressDraw();
  const std::vector<vcl::TColor> want = PictureOf(Surface()).Pixels;
  const std::string host = File("host.png"), name = File("out.png");
  std::ofstream(name) << "under the mount";
  for (bool unnamed : {true, false}) {
    SCOPED_TRACE(unnamed ? "unnamed" : "named");
    std::ofstream(host) << "the host's file";
    if (mount(host.c_str(), name.c_str(), nullptr, MS_BIND, nullptr) != 0)
      GTEST_SKIP() << "a file cannot be mounted on another here: " << std::strerror(errno);
    Mounted mounted{name};
    if (unnamed) {
      const ToolRun run = RenderTool({name});
      EXPECT_EQ(run.status, 0) << run.output;
      EXPECT_TRUE(HoldsPicture(host, want));
    } else {
      const int status = InChild(false, [&] {
        try {
          tools::OutputFile out(name);
          out.Write("\x89PNG", 4);
          out.Commit();
        } catch (const rtl::Exception& e) {
          std::fprintf(stderr, "%s\n", e.Message.c_str());
          _exit(1);
        }
      });
      if (WIFEXITED(status) && WEXITSTATUS(status) == kNoFilter)
        GTEST_SKIP() << "the kernel takes no seccomp filter to hide unnamed files";
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
      EXPECT_EQ(Contents(host), "\x89PNG");
    }
    EXPECT_EQ(Others(dir, {"host.png", "out.png"}), std::vector<std::string>());
  }
  EXPECT_EQ(Contents(name), "under the mount");
}

// What SIGKILL (which no handler can catch) leaves - a hidden part-written file where the file
// system has no unnamed files or there is no /proc, a whole hidden picture between its link and
// its rename - the next run writing in that folder removes. It removes only files that are
// certainly such: their name, their owner, one name, the start of a PNG, and no run's lock.
TEST_F(RenderToolRun, HiddenFilesOfKilledRunsGoWithTheNextRun) {
  // Killed outright while writing, by another process, as qemu-user ends a child only so.
  std::ofstream(File("kept.png")) << "an earlier picture";
  for (const char* name : {"kept.png", "new.png"}) {
    SCOPED_TRACE(name);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
      const rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      if (!WithoutUnnamedFiles() || open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600) >= 0)
        _exit(kNoFilter);
      tools::OutputFile out(File(name));
      out.Write("\x89PNG", 4);
      (void)!write(ready[1], "", 1);
      for (;;)
        pause();
    }
    close(ready[1]);
    char byte;
    const bool written = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (written) kill(child, SIGKILL);
    int status = -1;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoFilter)
      GTEST_SKIP() << "the kernel takes no seccomp filter to hide unnamed files";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::vector<std::string> left = Others(dir, {"kept.png", "next.png"});
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(".qr-", 0), 0u) << left[0];
    const ToolRun run = RenderTool({File("next.png")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(Others(dir, {"kept.png", "next.png"}), std::vector<std::string>());
    EXPECT_EQ(Contents(File("kept.png")), "an earlier picture");
  }
  // Files of the same look: those that are certainly left by a killed run go, the others stay.
  const std::string png = "\x89PNG\r\n\x1A\n" + Contents(File("next.png")).substr(8);
  const auto make = [&](const char* name, const std::string& bytes) {
    std::ofstream(File(name), std::ios::binary) << bytes;
  };
  make(".qr-Pq1rS2", png);              // a whole hidden picture
  make(".qr-Tu3vW4", "");               // killed before the first byte
  make(".qr-Xy5zA6", png.substr(0, 5)); // killed after five
  make(".qr-Lk7jH8", png);              // a live run's: locked
  make(".qr-Ab3d", png);                // not the tool's names
  make(".qr-Ab3dE9x", png);
  make(".qr-Ab3d_9", png);
  make(".qr-Zz9yX8", "notes"); // not a picture
  make(".qr-Hh7gG6", png);     // with a second name
  fs::create_hard_link(File(".qr-Hh7gG6"), File("second-name"));
  fs::create_symlink("next.png", File(".qr-Mm2nN3")); // a link
  std::vector<std::string> kept = {"kept.png",    "next.png",   ".qr-Lk7jH8", ".qr-Ab3d",
                                   ".qr-Ab3dE9x", ".qr-Ab3d_9", ".qr-Zz9yX8", ".qr-Hh7gG6",
                                   "second-name", ".qr-Mm2nN3"};
  if (const std::optional<Account> other = UnprivilegedUser(); geteuid() == 0 && other) {
    make(".qr-Oo4pP5", png); // another user's
    ASSERT_EQ(chown(File(".qr-Oo4pP5").c_str(), other->uid, other->gid), 0);
    kept.push_back(".qr-Oo4pP5");
  }
  const int live = open(File(".qr-Lk7jH8").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(flock(live, LOCK_EX), 0);
  const ToolRun run = RenderTool({File("next.png")});
  close(live);
  EXPECT_EQ(run.status, 0) << run.output;
  std::vector<std::string> left = Others(dir, {});
  std::sort(left.begin(), left.end());
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(left, kept);
}

// On a full disk, a file written in place (reached through a link, or with a second name) keeps
// what it held: the room for the picture is taken in it before any of it is touched. A file
// replaced, and a new one, are never touched. A small file system is mounted for it.
TEST_F(RenderToolRun, AFullDiskLeavesEveryFileAsItWas) {
  if (const std::string reason = OwnMounts(); !reason.empty()) GTEST_SKIP() << reason;
  PressDraw();
  const std::vector<vcl::TColor> want = PictureOf(Surface()).Pixels;
  const fs::path small = dir / "small";
  fs::create_directory(small);
  if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0)
    GTEST_SKIP() << "no small file system can be mounted here: " << std::strerror(errno);
  Mounted mounted{small.string()};
  const auto at = [&](const char* name) { return (small / name).string(); };
  for (const char* name : {"linked-to.png", "two.png", "own.png"})
    std::ofstream(at(name)) << "an earlier picture";
  fs::create_symlink("linked-to.png", at("link.png"));
  fs::create_hard_link(at("two.png"), at("two-also.png"));
  {
    const std::string block(4096, '\0');
    std::FILE* fill = std::fopen(at("fill").c_str(), "wb");
    ASSERT_TRUE(fill);
    while (std::fwrite(block.data(), 1, block.size(), fill) == block.size() && !std::fflush(fill)) {
    }
    std::fclose(fill);
  }
  const std::vector<std::string> known = {"linked-to.png", "link.png", "two.png",
                                          "two-also.png",  "own.png",  "fill"};
  for (const char* name : {"link.png", "two.png", "own.png", "new.png"}) {
    SCOPED_TRACE(name);
    const ToolRun run = RenderTool({at(name)});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, kName + ": Cannot write \"" + at(name) + "\": No space left on device\n");
    for (const char* old : {"linked-to.png", "two.png", "own.png"})
      EXPECT_EQ(Contents(at(old)), "an earlier picture") << old;
    EXPECT_EQ(Others(small, known), std::vector<std::string>());
  }
  fs::remove(at("fill"));
  for (const char* name : {"link.png", "two.png"}) {
    SCOPED_TRACE(name);
    const ToolRun run = RenderTool({at(name)});
    EXPECT_EQ(run.status, 0) << run.output;
  }
  EXPECT_TRUE(HoldsPicture(at("linked-to.png"), want));
  EXPECT_TRUE(HoldsPicture(at("two-also.png"), want));
}

// Each failure names its own cause. A closed standard output is a bad descriptor by any of its
// names, as it is for "-" (not the folder the tool opened in its place); a file of /proc that
// takes no picture is refused by the kernel, not missing.
TEST_F(RenderToolRun, FailuresNameTheirOwnCause) {
  for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    const ToolRun run = RenderTool({name}, "", ">&-");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.output, kName + ": Cannot write \"" + name + "\": Bad file descriptor\n");
  }
  const ToolRun run = RenderTool({"/proc/version"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, kName + ": Cannot write \"/proc/version\": " +
                            (geteuid() == 0 ? "Input/output error" : "Permission denied") + "\n");
}

// Standard output by any name is written where standard output is: a log it appends to keeps
// what it held, as with "-".
TEST_F(RenderToolRun, StandardOutputByNameAppendsWhereItAppends) {
  PressDraw();
  const std::vector<vcl::TColor> want = PictureOf(Surface()).Pixels;
  const std::string log = File("log"), before = "the log so far\n";
  for (const char* name : {"-", "/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    SCOPED_TRACE(name);
    std::ofstream(log) << before;
    const ToolRun run = RenderTool({name}, "", ">>" + Quote(log));
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string written = Contents(log);
    ASSERT_EQ(written.substr(0, before.size()), before);
    std::ofstream(File("appended.png"), std::ios::binary) << written.substr(before.size());
    EXPECT_TRUE(HoldsPicture(File("appended.png"), want));
  }
}

} // namespace
