// quavenor-render as a user runs it: the pictures it writes and how it refuses bad arguments.
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/headless_app.h"
#include "tools/png_file.h"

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

// Runs the tool with the arguments, after any environment settings ("NAME=value ...").
ToolRun RenderTool(const std::vector<std::string>& args, const std::string& environment = "") {
  std::string command = environment + " " QUAVENOR_RENDER_RUNNER " " + Quote(QUAVENOR_RENDER);
  for (const std::string& a : args)
    command += " " + Quote(a);
  command += " 2>&1";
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
    const tools::Picture png = tools::ReadPng(out);
    EXPECT_EQ(png.Width, 500);
    EXPECT_EQ(png.Height, 500);
    EXPECT_TRUE(png.Pixels == tools::PictureOf(Surface()).Pixels) << presses << " presses";
    PressDraw(); // the in-process window follows one press behind the next round
  }
}

TEST_F(RenderToolRun, OnePressByDefault) {
  const std::string out = File("default.png");
  ASSERT_EQ(RenderTool({out}).status, 0);
  PressDraw();
  EXPECT_TRUE(tools::ReadPng(out).Pixels == tools::PictureOf(Surface()).Pixels);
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
  const ToolRun run = RenderTool({out}, "FONTCONFIG_FILE=" + Quote(config));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("No installed font can stand in for \"MS Sans Serif\""),
            std::string::npos)
      << run.output;
  EXPECT_FALSE(fs::exists(out));
}

TEST_F(RenderToolRun, ScaleRepeatsEveryPixelAsASquare) {
  PressDraw();
  const tools::Picture plot = tools::PictureOf(Surface());
  for (int scale : {2, 8}) {
    const std::string out = File("scaled.png");
    const ToolRun run = RenderTool({"--scale", std::to_string(scale), out});
    ASSERT_EQ(run.status, 0) << run.output;
    const tools::Picture png = tools::ReadPng(out);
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
      {"--help", "Usage: quavenor-render [--presses N] [--scale S] FILE.png\n"},
      {"-h", "Usage: quavenor-render"},
      {"--version", "quavenor-render " QUAVENOR_VERSION "\n"},
  };
  for (const Case& c : cases) {
    const ToolRun run = RenderTool({c.arg});
    EXPECT_EQ(run.status, 0) << c.arg;
    EXPECT_EQ(run.output.rfind(c.says, 0), 0u) << run.output;
  }
}

} // namespace
