// The course's exercises as a student and a teacher meet them: each teacher's solution draws
// the exercise's expected record and picture and checks itself right; each starting code draws
// the frame only and is told what is missing; quavenor-check judges a record, in words, as JSON
// and as a difference picture, and refuses what it cannot check in one line with status 2.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "course/record_json.h"
#include "course/record_replay.h"
#include "plotting/draw_record.h"
#include "plotting/fresh_plot.h"
#include "tests/support/picture.h"
#include "tests/support/program_run.h"

namespace {

namespace fs = std::filesystem;

// Both folders come from macros the build defines. The source folder holds an exercise's expected
// record, expected picture and Python start; the built folder holds its compiled programs, named
// solution- or start- followed by the exercise's id.
const std::string kSource = QUAVENOR_EXERCISES_SOURCE;
const std::string kBuilt = QUAVENOR_EXERCISES_BUILT;

// The program goes through the build's runner, with its options and paths in one string separated
// by spaces. The result gives the exit status and the output, which the tests judge together: 0
// for right, 1 for wrong, 2 for refused.
ProgramRun Program(const std::string& program, const std::string& args) {
  return RunProgram(QUAVENOR_RUNNER, program, args);
}

// Gives a test a scratch folder that goes when the test ends, even after a failed ASSERT. The
// process id keeps test processes that run at the same time apart; tests within one process reuse
// the same path one after another, which works because the destructor empties it in between.
class Exercises : public ::testing::Test {
protected:
  Exercises()
      : dir(fs::temp_directory_path() / ("quavenor-exercises-" + std::to_string(getpid()))) {
    fs::create_directories(dir);
  }
  ~Exercises() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(Exercises, EachSolutionDrawsItsExpectedRecordAndPictureAndIsRight) {
  // The macro expands to a comma-separated list of string literals, so an exercise added in the
  // build is tested here without a change to this loop.
  for (const char* exercise : {QUAVENOR_EXERCISES}) {
    SCOPED_TRACE(exercise);
    const std::string folder = kSource + "/" + exercise;
    const std::string solution = kBuilt + "/solution-" + exercise;
    // The "-" sends the record to the output instead of a file. The comparison below is byte for
    // byte, so a stray message or a change in the JSON's layout fails it as surely as a wrong
    // point.
    const ProgramRun record = Program(solution, "--record -");
    ASSERT_EQ(record.status, 0) << record.output;
    EXPECT_EQ(record.output, FileText(folder + "/expected.json"));

    const fs::path png = dir / "solution.png";
    // The same file name serves for all the exercises. The ASSERT on the status stops the test
    // before a picture left by the previous exercise could be read as this one's.
    ASSERT_EQ(Program(solution, "--render " + png.string()).status, 0);
    const Picture expected = ReadPng(folder + "/expected.png");
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pixel arrays.
    EXPECT_TRUE(ReadPng(png.string()).Pixels == expected.Pixels);

    // The record alone makes the picture: the check and the pages draw it from the record.
    const std::unique_ptr<plotting::TDraw2D> plot = plotting::MakeFreshPlot();
    course::ReplayRecord(course::ParseRecordJson(FileText(folder + "/expected.json")), *plot);
    const vcl::TBitmap& replayed = *plot->Image1->Picture()->Bitmap();
    // The flag stands in both loop conditions, so the scan stops at the first differing pixel and
    // reports one failure, not one for each pixel.
    bool same = true;
    for (int y = 0; y < expected.Height && same; ++y)
      for (int x = 0; x < expected.Width && same; ++x)
        same = replayed.Pixel(x, y) == expected.At(x, y);
    EXPECT_TRUE(same) << "the expected record draws another picture";

    const ProgramRun check = Program(solution, "--check " + folder);
    EXPECT_EQ(check.status, 0) << check.output;
    EXPECT_EQ(check.output, "Right: your picture is the expected one, pixel for pixel.\n");
  }
}

// A start must be wrong for the right reason. The answer is reported missing, while the absence of
// axes and window findings shows that the frame itself already agrees with the expected record.
TEST_F(Exercises, EachStartDrawsTheFrameAndIsToldWhatIsMissing) {
  for (const char* exercise : {QUAVENOR_EXERCISES}) {
    SCOPED_TRACE(exercise);
    const ProgramRun check =
        Program(kBuilt + "/start-" + exercise, "--check --json " + kSource + "/" + exercise);
    EXPECT_EQ(check.status, 1) << check.output;
    EXPECT_NE(check.output.find("\"verdict\": \"wrong\""), std::string::npos) << check.output;
    EXPECT_NE(check.output.find("\"kind\": \"missing\""), std::string::npos) << check.output;
    // A search for absent text would also pass if the JSON's spacing changed. The two searches
    // above use the same key, colon, space and value form and would then fail, so keep all four in
    // step.
    EXPECT_EQ(check.output.find("\"kind\": \"axes\""), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find("\"kind\": \"window\""), std::string::npos) << check.output;
  }
}

// quavenor-check on records: the statuses, the words, the data and the difference picture.
TEST_F(Exercises, CheckToolJudgesRecordsAndRefusesWhatItCannotCheck) {
  const std::string exercise = kSource + "/reflect-in-x-axis";
  // Right and wrong are written by the exercise's own programs. Junk is valid JSON of a foreign
  // format, and empty is a well-formed record with no operations, so the two reach different
  // refusals. The picture is written by one of the cases below.
  const fs::path right = dir / "right.json", wrong = dir / "wrong.json", junk = dir / "junk.json",
                 empty = dir / "empty.json", picture = dir / "difference.png";
  ASSERT_EQ(Program(kBuilt + "/solution-reflect-in-x-axis", "--record " + right.string()).status,
            0);
  ASSERT_EQ(Program(kBuilt + "/start-reflect-in-x-axis", "--record " + wrong.string()).status, 0);
  { std::ofstream(junk) << "{\"format\": \"png\"}"; }
  { std::ofstream(empty) << course::RecordJson({}); }
  const struct {
    std::string args;
    int status;
    const char* says; // the start of the output
  } cases[] = {
      {exercise + " " + right.string(), 0, "Right: your picture is the expected one"},
      {"--json " + exercise + " " + right.string(), 0,
       "{\n  \"exercise\": \"reflect-in-x-axis\",\n  \"findings\": ["},
      {exercise + " " + wrong.string(), 1,
       "Not yet right: your picture differs from the expected one.\nThe dark blue triangle is "
       "missing: the exercise asks for the reflection in the x axis of ABC"},
      {"--picture " + picture.string() + " " + exercise + " " + wrong.string(), 1, "Not yet right"},
      {exercise + " " + junk.string(), 2, "quavenor-check: the record is not a Quavenor record"},
      {exercise + " " + empty.string(), 2, "quavenor-check: the record draws nothing"},
      {exercise + " " + (dir / "none.json").string(), 2, "quavenor-check: cannot read \""},
      {"no-such-exercise " + right.string(), 2, "quavenor-check: there is no exercise"},
      {"Bad_Id " + right.string(), 2, "quavenor-check: \"Bad_Id\" is not an exercise's id"},
      {"../etc " + right.string(), 2,
       "quavenor-check: \"../etc/exercise.json\" is not an exercise: cannot read"},
      {exercise, 2, "quavenor-check: give the exercise and the record (see --help)"},
      {"--colour " + exercise + " " + right.string(), 2, "quavenor-check: unknown option"},
      {"--help", 0,
       "Usage: quavenor-check [--json] [--picture FILE.png] [--time-limit S] EXERCISE FILE\n"},
  };
  for (const auto& c : cases) {
    const ProgramRun run = Program(QUAVENOR_CHECK, c.args);
    EXPECT_EQ(run.status, c.status) << c.args << ": " << run.output;
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test: it gives 0 for a match and npos otherwise.
    EXPECT_EQ(run.output.rfind(c.says, 0), 0u) << c.args << ": " << run.output;
    if (c.status == 2) {
      // The first line break must be the last character. Empty output would pass here, since npos
      // equals 0 - 1, but the prefix test above has already failed it.
      EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line";
    }
  }
  // The difference picture: the missing triangle as a faint ghost of dark blue (0, 0, 160): a
  // quarter of the way from white in whole steps, (192, 192, 232); the rest as the student drew it.
  const Picture difference = ReadPng(picture.string());
  const Picture expected = ReadPng(exercise + "/expected.png");
  long ghost = 0, other = 0;
  // Red and green: 255 / 4 is 63 in whole steps, and 255 - 63 = 192. Blue: (255 - 160) / 4 is 23,
  // and 255 - 23 = 232.
  const vcl::TColor kGhost = vcl::RGB(192, 192, 232);
  for (int y = 0; y < expected.Height; ++y)
    for (int x = 0; x < expected.Width; ++x) {
      // The expected picture's dark blue marks where the answer belongs. Elsewhere the start's
      // frame equals the expected picture, so comparing with that picture also shows that the
      // student's own drawing was left alone.
      const bool answer = expected.At(x, y) == vcl::RGB(0, 0, 160);
      ghost += answer && difference.At(x, y) == kGhost;
      other += !answer && difference.At(x, y) != expected.At(x, y);
    }
  // A floor, not an exact count: it proves that a ghost was drawn, while a zero in the other count
  // would also come from a picture with no ghost at all.
  EXPECT_GT(ghost, 100);
  EXPECT_EQ(other, 0);
}

// A record's own pixels are not taken on trust: a record whose answer keeps the expected pixels
// but has other points is judged by its points.
TEST_F(Exercises, CheckToolDrawsARecordAgainFromItsPoints) {
  const std::string exercise = kSource + "/rotate-about-a-point";
  plotting::TDrawRecord record = course::ParseRecordJson(FileText(exercise + "/expected.json"));
  // The blue value 160 singles out the answer from the given triangle. Its new points follow the
  // formula below: (1, 1) goes to (-1 - 4, 1) = (-5, 1), where the right answer about (2, 2) has
  // (3, 1). If no operation matched, the record would stay right and the status 1 expected below
  // would fail.
  for (plotting::TRecordedOperation& op : record.Operations)
    if (op.Kind == plotting::TRecordedKind::Triangle && op.B == 160)
      op.Points = {{-5, 1, 1}, {-5, 4, 1}, {-7, 1, 1}}; // about (-2, -2): (x, y) to (-y - 4, x)
  const fs::path file = dir / "answer.json";
  { std::ofstream(file) << course::RecordJson(record); }
  const ProgramRun run = Program(QUAVENOR_CHECK, exercise + " " + file.string());
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("is the rotation by 90° about (−2, −2)"), std::string::npos)
      << run.output;
}

// Python files and notebooks that define Construction(Draw2D), run with the build's module: the
// same verdicts as the C++ programs, and a construction that fails, loops or defines nothing is
// one line with status 2.
TEST_F(Exercises, CheckToolRunsPythonFilesAndNotebooks) {
#ifndef QUAVENOR_PYTHON_MODULE_DIR
  GTEST_SKIP() << "this build has no Python module";
#else
  // The 1 replaces a value already set. Programs started from here on inherit the variable, so it
  // must be set before the first run.
  setenv("PYTHONPATH", QUAVENOR_PYTHON_MODULE_DIR, 1);
  const std::string exercise = kSource + "/rotate-about-a-point";
  // The start ends inside the body of Construction, so whatever is appended must be indented by
  // four spaces to belong to it.
  const std::string frame = FileText(exercise + "/start.py");
  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // before its path is handed out.
  const auto write = [&](const char* name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  // The matrices apply in the order written: move (2, 2) to the origin, turn, move back. So (1, 1)
  // goes to (-1, -1), then (1, -1), then (3, 1). Swapping the two translations would turn about
  // (-2, -2) instead.
  const std::string answer =
      "    M = Draw2D.MatrixTimesMatrix(Draw2D.MatrixTimesMatrix(\n"
      "        Draw2D.TranslationMatrix(TPoint3(-2, -2, 1)),\n"
      "        Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90))),\n"
      "        Draw2D.TranslationMatrix(TPoint3(2, 2, 1)))\n"
      "    Draw2D.Triangle(*Draw2D.TransformTriangle(A, B, C, M), 0, 0, 160)\n";
  const std::string right = write("right.py", frame + answer);
  // Without the translations the turn is about the origin, which the verdict must name: (1, 1)
  // goes to (-1, 1).
  const std::string origin =
      write("origin.py",
            frame + "    M = Draw2D.RotationMatrix(Draw2D.DegreesToRadians(90))\n"
                    "    Draw2D.Triangle(*Draw2D.TransformTriangle(A, B, C, M), 0, 0, 160)\n");
  // The notebook: the frame in one cell, the answer in another, with a magic line.
  const std::string notebook = write(
      "answer.ipynb",
      "{\"cells\": [{\"cell_type\": \"markdown\", \"source\": [\"# Rotate\"]},"
      " {\"cell_type\": \"code\", \"source\": [\"%matplotlib inline\\n\", \"from quavenor "
      "import TPoint3\\n\"]},"
      " {\"cell_type\": \"code\", \"source\": \"def Construction(Draw2D):\\n" +
          std::string("    Draw2D.SetWindow(-10, 10, -10, 10)\\n    Draw2D.AxisX(-10, 10, 0, 255, "
                      "0, 0)\\n    Draw2D.AxisY(-10, 10, 0, 255, 0, 0)\\n    "
                      "Draw2D.Image1.Canvas.Pen.Width = 2\\n    A, B, C = TPoint3(1, 1, 1), "
                      "TPoint3(4, 1, 1), TPoint3(1, 3, 1)\\n    Draw2D.Triangle(A, B, C, 0, 0, "
                      "0)\\n    M = Draw2D.TranslationMatrix(TPoint3(2, 2, 1))\\n    "
                      "Draw2D.Triangle(*Draw2D.TransformTriangle(A, B, C, M), 0, 0, 160)\\n\"}"
                      "], \"metadata\": {}, \"nbformat\": 4, \"nbformat_minor\": 5}"));
  // Calls to write inside the table run while it is built, so all the files exist before the first
  // case starts. The offset case keeps the right vertices but shifts the drawing by 40, which
  // shows that points and pixels are judged separately.
  const struct {
    std::string args;
    int status;
    const char* says;
  } cases[] = {
      {exercise + " " + right, 0, "Right: your picture is the expected one"},
      {exercise + " " + origin, 1,
       "Not yet right: your picture differs from the expected one.\nYour dark blue triangle "
       "is the rotation by 90° about (0, 0)"},
      {exercise + " " + notebook, 1,
       "Not yet right: your picture differs from the expected one.\nYour dark blue triangle "
       "is the translation by (2, 2)"},
      {"--time-limit 0.5 " + exercise + " " +
           write("loop.py", "def Construction(Draw2D):\n    while True: pass\n"),
       2, "quavenor-check: the construction ran past the time limit of 0.5 s"},
      {exercise + " " + write("prints.py", frame + "    print('here')\n" + answer), 0,
       "Right: your picture is the expected one"},
      {exercise + " " +
           write("offset.py", frame + "    Draw2D.OffsetX = Draw2D.OffsetX + 40\n" + answer),
       1,
       "Not yet right: your picture differs from the expected one.\nYour dark blue triangle has "
       "the "
       "right vertices, the rotation by 90° about (2, 2), but is drawn on other pixels"},
      {exercise + " " + write("raises.py", "def Construction(Draw2D):\n    raise KeyError(3)\n"), 2,
       "quavenor-check: the construction failed: KeyError: 3"},
      {exercise + " " + write("none.py", "x = 1\n"), 2,
       "quavenor-check: the construction failed: the file defines no function "
       "Construction(Draw2D)"},
      {exercise + " " + write("syntax.py", "def Construction(Draw2D)\n"), 2,
       "quavenor-check: the construction failed: SyntaxError: "},
      {exercise + " " + write("lab.js", "Draw2D.SetWindow(-10, 10, -10, 10);\n"), 2,
       "quavenor-check: a lab's JavaScript is checked in the lab"},
      {"--time-limit 0 " + exercise + " " + right, 2,
       "quavenor-check: --time-limit takes seconds from more than 0 to 3600, not \"0\""},
  };
  // A case's own --time-limit comes after the general one and must win: the looping construction
  // expects 0.5 s in its message, and the limit of 0 must still be refused.
  for (const auto& c : cases) {
    // A limit no busy machine reaches, but where the answer loops for ever.
    const ProgramRun run = Program(QUAVENOR_CHECK, "--time-limit 120 " + c.args);
    EXPECT_EQ(run.status, c.status) << c.args << ": " << run.output;
    // Only the start is compared, so Python's own wording after "SyntaxError: " may vary. It also
    // means that text printed by a construction must not come before the verdict.
    EXPECT_EQ(run.output.rfind(c.says, 0), 0u) << c.args << ": " << run.output;
  }
#endif
}

} // namespace
