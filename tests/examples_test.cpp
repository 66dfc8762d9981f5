// The examples' programs as a student runs them with --render: each draws its expected picture,
// pixel for pixel; the demonstration draws the platform's own; a construction that fails says
// why in one line and writes no picture. With --record each writes the record of its drawing,
// which drawn again is the same picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "course/record_json.h"
#include "course/record_replay.h"
#include "plotting/fresh_plot.h"
#include "tests/support/picture.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

ProgramRun Program(const std::string& program, const std::string& args) {
  return RunProgram(QUAVENOR_RUNNER, program, args);
}

class Examples : public ::testing::Test {
protected:
  Examples() : dir(fs::temp_directory_path() / ("quavenor-examples-" + std::to_string(getpid()))) {
    fs::create_directories(dir);
  }
  ~Examples() override { fs::remove_all(dir); }
  // The picture that the program draws after the presses.
  Picture Drawn(const std::string& program, int presses) {
    const std::string out = (dir / "picture.png").string();
    const ProgramRun run =
        Program(program, "--render --presses " + std::to_string(presses) + " " + out);
    EXPECT_EQ(run.status, 0) << program << ": " << run.output;
    return ReadPng(out);
  }
  fs::path dir;
};

// The plot's surface as a picture, as the tests read PNG files.
Picture Surface(plotting::TDraw2D& plot) {
  const vcl::TBitmap& bitmap = *plot.Image1->Picture()->Bitmap();
  Picture picture{bitmap.Width(), bitmap.Height(), {}};
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      picture.Pixels.push_back(bitmap.Pixel(x, y));
  return picture;
}

TEST_F(Examples, EachDrawsItsExpectedPicture) {
  for (const char* example : {QUAVENOR_EXAMPLES}) {
    SCOPED_TRACE(example);
    const Picture drawn = Drawn(std::string(QUAVENOR_EXAMPLES_DIR "/") + example, 1);
    const Picture expected =
        ReadPng(std::string(QUAVENOR_EXAMPLES_SOURCE "/expected/") + example + ".png");
    ASSERT_EQ(drawn.Width, expected.Width);
    ASSERT_EQ(drawn.Height, expected.Height);
    long differing = 0;
    for (std::size_t i = 0; i < drawn.Pixels.size(); ++i)
      differing += drawn.Pixels[i] != expected.Pixels[i];
    EXPECT_EQ(differing, 0) << "pixels differ";
  }
}

// The record that each example writes, read back and drawn on a fresh plot window, is its
// expected picture: the record holds all that the picture depends on.
TEST_F(Examples, EachRecordDrawsTheExpectedPictureAgain) {
  for (const char* example : {QUAVENOR_EXAMPLES}) {
    SCOPED_TRACE(example);
    const fs::path file = dir / "record.json";
    const ProgramRun run =
        Program(std::string(QUAVENOR_EXAMPLES_DIR "/") + example, "--record " + file.string());
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "");
    const std::unique_ptr<plotting::TDraw2D> plot = plotting::MakeFreshPlot();
    course::ReplayRecord(course::ParseRecordJson(FileText(file)), *plot);
    const Picture expected =
        ReadPng(std::string(QUAVENOR_EXAMPLES_SOURCE "/expected/") + example + ".png");
    EXPECT_TRUE(Surface(*plot).Pixels == expected.Pixels) << "pixels differ";
  }
}

// --record writes where it is told: a file (replacing an earlier record), standard output; it
// never replaces a file that is not a record, and a failed press writes nothing.
TEST_F(Examples, RecordGoesWhereItIsToldAndReplacesOnlyARecord) {
  const fs::path record = dir / "orbit.json", source = dir / "orbit.cpp", fresh = dir / "new.json";
  { std::ofstream(source) << "int main() {}\n"; }
  { std::ofstream(record) << course::RecordJson({}); }
  const std::string orbit = QUAVENOR_EXAMPLES_DIR "/orbit";
  const struct {
    std::string program, args;
    int status;
    const char* says; // the start of the output
  } cases[] = {
      {orbit, "--record " + record.string(), 0, ""},
      {orbit, "--record -", 0, "{\"format\": \"quavenor-record\", \"version\": 1,"},
      {orbit, "--record " + source.string(), 2, "orbit: \""},
      {orbit, "--record", 2, "orbit: no output file given (see --help)"},
      {orbit, "--record --scale 2 " + fresh.string(), 2, "orbit: unknown option \"--scale\""},
      {QUAVENOR_FAILING_CONSTRUCTIONS "/division_by_zero", "--record " + fresh.string(), 1,
       "division_by_zero: Floating point division by zero"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Program(c.program, c.args);
    EXPECT_EQ(run.status, c.status) << c.args << ": " << run.output;
    EXPECT_EQ(run.output.rfind(c.says, 0), 0u) << c.args << ": " << run.output;
  }
  EXPECT_GT(FileText(record).size(), course::RecordJson({}).size()) << "the record replaced";
  EXPECT_EQ(FileText(source), "int main() {}\n") << "a source file is left as it was";
  EXPECT_FALSE(fs::exists(fresh)) << "no record of a failed press or a refused option";
}

// The demonstration written as a student's construction is the program's own scene: the
// pictures the platform's drawing engine made of one and two presses.
TEST_F(Examples, DemonstrationEqualsThePlatformsOwnDrawing) {
  const struct {
    int presses;
    const char* reference;
  } cases[] = {{1, "scene_full.png"}, {2, "scene_press2.png"}};
  for (const auto& c : cases) {
    const Picture drawn = Drawn(QUAVENOR_EXAMPLES_DIR "/demonstration", c.presses);
    const Picture reference = ReadPng(std::string(QUAVENOR_FIXTURES "/") + c.reference);
    EXPECT_TRUE(drawn.Pixels == reference.Pixels) << c.reference;
  }
}

// Whatever ends a press (an operation's error, the construction's own exception of any type, the
// program ended in the middle of it) is one line and a failure; no picture or record is written.
TEST_F(Examples, AFailingConstructionSaysWhyInOneLine) {
  const struct {
    const char* program;
    const char* says;
  } cases[] = {
      {"division_by_zero", "division_by_zero: Floating point division by zero\n"},
      {"out_of_range", "out_of_range: vector::_M_range_check: __n (which is 2) >= "
                       "this->size() (which is 2)\n"},
      {"throws_an_int", "throws_an_int: The construction threw an int\n"},
      {"throws_a_string", "throws_a_string: no room for the fourth image\n"},
      {"exits_in_a_press",
       "exits_in_a_press: the construction ended the program during a press of \"Draw\"\n"},
  };
  for (const auto& c : cases)
    for (const char* mode : {"--render", "--record"}) {
      const fs::path out = dir / "answer";
      const ProgramRun run = Program(std::string(QUAVENOR_FAILING_CONSTRUCTIONS "/") + c.program,
                                     std::string(mode) + " " + out.string());
      EXPECT_EQ(run.status, 1) << c.program << " " << mode;
      EXPECT_EQ(run.output, c.says) << mode;
      EXPECT_FALSE(fs::exists(out)) << c.program << " " << mode << ": nothing of a failed press";
    }
}

// Anything but --render is refused, so that a mistyped option does not open windows.
TEST_F(Examples, AnArgumentOtherThanRenderIsRefused) {
  const ProgramRun run = Program(QUAVENOR_EXAMPLES_DIR "/orbit", "--rendr x.png");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output.rfind("orbit: unknown argument \"--rendr\"", 0), 0u) << run.output;
  EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line";
}

} // namespace
