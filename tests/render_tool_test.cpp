// quavenor-render as a user runs it: the pictures it writes and how it refuses bad arguments.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/headless_app.h"
#include "tests/support/picture.h"
#include "tools/output_file.h"

namespace {

namespace fs = std::filesystem;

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

// Runs the tool with the arguments, after any environment settings or shell commands
// ("NAME=value ...", "umask 027;"); standard output may go elsewhere (">file").
ToolRun RenderTool(const std::vector<std::string>& args, const std::string& environment = "",
                   const std::string& redirectOutput = "") {
  std::string command = environment + " " QUAVENOR_RENDER_RUNNER " " + Quote(QUAVENOR_RENDER);
  for (const std::string& a : args)
    command += " " + Quote(a);
  command += " 2>&1 " + redirectOutput;
  ToolRun run{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe))
    run.output += buffer;
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

TEST_F(RenderToolRun, NoFontIsAClearErrorAndNoPicture) {
  const std::string config = File("no-fonts.conf");
  std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << dir.string()
                        << "</cachedir></fontconfig>\n";
  const std::string out = File("picture.png");
  const ToolRun run = RenderTool({"--presses", "3", out}, "FONTCONFIG_FILE=" + Quote(config));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("No installed font can stand in for \"MS Sans Serif\""),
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
    const char* says;
  } cases[] = {
      {"--help", "Usage: quavenor-render [--presses N] [--scale S] [--] FILE.png\n"},
      {"-h", "Usage: quavenor-render"},
      {"--version", "quavenor-render " QUAVENOR_VERSION "\n"},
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

// A failed write is one line with status 2 and leaves no file behind.
TEST_F(RenderToolRun, FailedWritesAreOneLineAndLeaveNothing) {
  fs::create_directory(dir / "folder");
  fs::create_symlink("loop-b", File("loop-a"));
  fs::create_symlink("loop-a", File("loop-b"));
  const struct {
    std::string arg, shell;
    const char* says;
  } cases[] = {
      {File("folder") + "/", "", "Is a directory"},
      {File("folder"), "", "Is a directory"},
      {File("absent") + "/", "", "Is a directory"},
      {File("loop-a"), "", "Too many levels of symbolic links"},
      {File("big.png"), "ulimit -f 1;", "File too large"},
      {File((std::string(256, 'x') + ".png").c_str()), "", "File name too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arg);
    const ToolRun run = RenderTool({c.arg}, c.shell);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_EQ(Others(dir, {"folder", "loop-a", "loop-b"}), std::vector<std::string>());
    EXPECT_TRUE(fs::is_empty(dir / "folder"));
  }
}

// A signal part-way removes the temporary file and ends the process as that signal does.
TEST_F(RenderToolRun, EndingSignalsRemoveTheTemporaryFile) {
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      tools::OutputFile out(File("interrupted.png"));
      out.Write("\x89PNG", 4);
      raise(signal);
      _exit(0); // not reached when the signal ends the process
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(Others(dir, {}), std::vector<std::string>());
  }
  // A signal the process ignores ends nothing while the file is written.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::signal(SIGHUP, SIG_IGN);
    tools::OutputFile out(File("ignoring.png"));
    raise(SIGHUP);
    out.Write("\x89PNG", 4);
    out.Commit();
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(Contents(File("ignoring.png")), "\x89PNG");
}

} // namespace
