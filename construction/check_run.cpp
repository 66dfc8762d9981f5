/*
 * Judges a drawing against an exercise and turns the verdict into text and an exit status.
 * RunCheckTool parses the arguments and calls Check, which obtains a record and a picture in one
 * of two ways: from a file through the given reader, or by pressing "Draw" in the running
 * construction. Both ways end in Report, which draws the exercise's solution on a fresh plot and
 * compares the two. Problems with the arguments, the exercise or the answer are thrown as
 * rtl::Exception and become status 2 in RunCheckTool, so that 1 keeps meaning a wrong answer.
 */
#include "construction/check_run.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>

#include "application/control_panel.h"
#include "application/fonts_in_use.h"
#include "application/startup.h"
#include "construction/render_options.h"
#include "course/check.h"
#include "course/difference_picture.h"
#include "course/exercise.h"
#include "course/record_json.h"
#include "course/record_replay.h"
#include "picture/picture_output.h"
#include "picture/png_file.h"
#include "platform/rtl/sysutils.h"
#include "plotting/fresh_plot.h"
#include "plotting/graph2d_2005.h"

namespace tools {

namespace {

// Filled by Parse. For a construction's own check File stays empty and TimeLimit is not used;
// after --help the operands are not filled in at all.
struct CheckOptions {
  bool Help = false;
  bool Json = false;
  std::string Picture; // the difference picture's file, if any
  std::string Exercise;
  std::string File; // quavenor-check's answer
  double TimeLimit = 10;
};

// The two texts mirror what Parse accepts for the same ownConstruction, so a new option has to be
// added in both places.
std::string Usage(const RenderCommand& command, bool ownConstruction) {
  const std::string c = command.Command;
  if (ownConstruction)
    return "Usage: " + c + " [--json] [--picture FILE.png] EXERCISE\n       " + c +
           " --help\n"
           "Presses \"Draw\" once and checks what the construction drew against the exercise\n"
           "(its id, such as rotate-about-a-point, or its folder): the verdict and what is\n"
           "wrong, in words, or as JSON with --json; --picture writes the difference picture.\n"
           "Exit status: 0 right, 1 wrong, 2 for anything that cannot be checked.\n";
  return "Usage: " + c + " [--json] [--picture FILE.png] [--time-limit S] EXERCISE FILE\n       " +
         c +
         " --help\n"
         "Checks an answer against the exercise (its id, such as rotate-about-a-point, or its\n"
         "folder): FILE is a record (a construction's --record), a C++ construction, a Python\n"
         "file that defines Construction(Draw2D) or a notebook, each run for at most S seconds\n"
         "(default 10). It says the verdict and what is wrong, in words, or as JSON with\n"
         "--json; --picture writes the difference picture.\n"
         "Exit status: 0 right, 1 wrong, 2 for anything that cannot be checked.\n";
}

// Options and operands may come in any order; operands are collected first and counted after the
// loop.
CheckOptions Parse(const std::vector<std::string>& args, bool ownConstruction) {
  CheckOptions options;
  std::vector<std::string> operands;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string value;
    if (a == "--help" || a == "-h") {
      options.Help = true;
    } else if (a == "--json") {
      options.Json = true;
    } else if (TakeValue(args, i, "--picture", options.Picture, "a file name")) { // taken
    } else if (!ownConstruction &&
               TakeValue(args, i, "--time-limit", value, "a number of seconds")) {
      char* end = nullptr;
      const double seconds = std::strtod(value.c_str(), &end);
      // strtod must have consumed the whole text, so "5s" is refused; an empty value needs its own
      // test because there end also stands at the terminator. The negated range also refuses
      // "nan", for which both comparisons are false.
      if (value.empty() || *end != '\0' || !(seconds > 0 && seconds <= 3600))
        throw rtl::Exception("--time-limit takes seconds from more than 0 to 3600, not \"" +
                             rtl::Printable(value) + "\"");
      options.TimeLimit = seconds;
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is not an option and falls through to the operands.
      throw rtl::Exception("unknown option \"" + rtl::Printable(a) + "\" (see --help)");
    } else {
      operands.push_back(a);
    }
  }
  // Help returns before the operands are counted, so --help works alone; an unknown option beside
  // it has already been refused in the loop.
  if (options.Help) return options;
  const std::size_t wanted = ownConstruction ? 1 : 2;
  if (operands.size() != wanted)
    throw rtl::Exception(ownConstruction ? "give the exercise to check against (see --help)"
                                         : "give the exercise and the record (see --help)");
  options.Exercise = operands[0];
  if (!ownConstruction) options.File = operands[1];
  return options;
}

// An exercise's folder: a path as given, or an id among the installed exercises.
std::string ExerciseFolder(const std::string& exercise) {
  // Anything with a slash is taken as a path without further tests, so a folder in the current
  // directory is given as ./name.
  if (exercise.find('/') != std::string::npos) return exercise;
  // An id is one folder name of small letters, digits and hyphens, so "..", capitals and spaces
  // are refused before the path is built.
  if (exercise.empty() ||
      exercise.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos)
    throw rtl::Exception("\"" + rtl::Printable(exercise) + "\" is not an exercise's id");
  const std::string folder = std::string(QUAVENOR_EXERCISES_DIR) + "/" + exercise;
  // The file is opened only to see that it is there, so that a mistyped id gets a message naming
  // the id.
  if (!std::ifstream(folder + "/exercise.json"))
    throw rtl::Exception("there is no exercise \"" + exercise + "\" in " + QUAVENOR_EXERCISES_DIR);
  return folder;
}

// SetWindow only prepares the mapping, so a record that is empty or holds nothing else counts as
// drawing nothing.
bool DrawsAnything(const plotting::TDrawRecord& record) {
  for (const plotting::TRecordedOperation& op : record.Operations)
    if (op.Kind != plotting::TRecordedKind::SetWindow) return true;
  return false;
}

// The verdict for an answer whose record and picture are known.
int Report(const CheckOptions& options, const course::TExercise& exercise,
           const plotting::TDrawRecord& answer, const vcl::TBitmap& picture) {
  // The solution gets a plot of its own, so that it neither draws over the answer nor starts from
  // its settings.
  const std::unique_ptr<plotting::TDraw2D> expected = plotting::MakeFreshPlot();
  course::ReplayRecord(exercise.Solution, *expected);
  const vcl::TBitmap& expectedPicture = *expected->Image1->Picture()->Bitmap();
  const course::TCheck check =
      course::CheckAnswer(exercise, answer, course::SamePicture(picture, expectedPicture));
  // Written before the verdict is printed: if writing throws, standard output gets no verdict and
  // the run ends with 2.
  if (!options.Picture.empty()) {
    vcl::TBitmap difference;
    course::DifferencePicture(picture, expectedPicture, difference);
    WritePng(difference, options.Picture);
  }
  const std::string out = options.Json ? course::CheckJson(check) : course::CheckWords(check);
  std::fwrite(out.data(), 1, out.size(), stdout);
  return check.Right ? 0 : 1;
}

int Check(const RenderCommand& command, const CheckOptions& options, AnswerReader read) {
  // Loaded first, so an unknown exercise is reported before the answer is read or "Draw" is
  // pressed.
  const course::TExercise exercise = course::LoadExercise(ExerciseFolder(options.Exercise));
  if (read) {
    const Answer answer = read(options.File, options.TimeLimit);
    const plotting::TDrawRecord given = course::ParseRecordJson(answer.Record);
    if (!DrawsAnything(given)) throw rtl::Exception("the record draws nothing");
    // A picture from the reader is compared directly and the record is used as given; only a
    // record without one is replayed below.
    if (answer.Picture) return Report(options, exercise, given, *answer.Picture);
    // A record handed in is drawn again, with the pixels the plot itself finds: its own pixels
    // are not taken on trust.
    const std::unique_ptr<plotting::TDraw2D> plot = plotting::MakeFreshPlot();
    plotting::TDrawRecord drawn;
    plot->Record = &drawn;
    course::ReplayRecord(given, *plot);
    // The plot holds a bare pointer to drawn, which is destroyed before the plot is, so the
    // pointer is taken back once the replay is recorded.
    plot->Record = nullptr;
    return Report(options, exercise, drawn, *plot->Image1->Picture()->Bitmap());
  }
  application::CheckFontsInUse();
  application::StartUp(nullptr);
  plotting::TDrawRecord answer;
  // Set only around the press, so that the answer holds the operations of that press alone.
  plotting::Draw2D->Record = &answer;
  PressDraw(command, 2);
  plotting::Draw2D->Record = nullptr;
  // Only Report can change the 2. The error log is looked at first, because a construction that
  // failed halfway may already have drawn something, and that part must not be judged.
  int status = 2;
  if (!vcl::Application->ErrorLog().empty())
    std::fprintf(stderr, "%s: %s\n", command.Name.c_str(),
                 rtl::Printable(vcl::Application->ErrorLog().front()).c_str());
  else if (!DrawsAnything(answer))
    std::fprintf(stderr, "%s: the construction draws nothing\n", command.Name.c_str());
  else
    status = Report(options, exercise, answer, *plotting::Draw2D->Image1->Picture()->Bitmap());
  // Comes after Report, which still reads the bitmap of the global plot.
  application::ShutDown();
  return status;
}

} // namespace

// A null read means that the construction checks itself; !read then selects the matching options
// and usage text.
int RunCheckTool(const RenderCommand& command, const std::vector<std::string>& args,
                 AnswerReader read) {
  // Running out of memory is no wrong answer: it cannot be checked.
  EndWhenMemoryRunsOut(command.Name, 2);
  try {
    const CheckOptions options = Parse(args, !read);
    if (options.Help) {
      std::fputs(Usage(command, !read).c_str(), stdout);
      return 0;
    }
    if (!options.Picture.empty()) PreparePictureOutput();
    return Check(command, options, read);
  } catch (const rtl::Exception& e) {
    std::fprintf(stderr, "%s: %s\n", command.Name.c_str(), rtl::Printable(e.Message).c_str());
    return 2;
  } catch (const std::bad_alloc&) { // from a library that allocates with no new_handler
    // A fixed text is printed here, with no string built, since memory has just run out.
    std::fprintf(stderr, "%s: out of memory\n", command.Name.c_str());
    return 2;
  }
}

} // namespace tools
