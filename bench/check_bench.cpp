// What the check of an answer costs: a record read, drawn again and judged against an exercise
// whose expected picture is made once, as a grader makes it for a class; and what recording adds
// to a press of "Draw".
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "application/control_panel.h"
#include "application/startup.h"
#include "course/check.h"
#include "course/difference_picture.h"
#include "course/exercise.h"
#include "course/record_json.h"
#include "course/record_replay.h"
#include "plotting/draw_record.h"
#include "plotting/fresh_plot.h"
#include "plotting/graph2d_2005.h"

namespace {

const std::string kExercise = QUAVENOR_EXERCISES_SOURCE "/rotate-about-a-point";

// The solution's record with the answer about (-2, -2): a wrong answer, the check's longer way.
std::string WrongAnswer() {
  std::ifstream in(kExercise + "/expected.json");
  std::ostringstream text;
  text << in.rdbuf();
  plotting::TDrawRecord record = course::ParseRecordJson(text.str());
  for (plotting::TRecordedOperation& op : record.Operations)
    if (op.Kind == plotting::TRecordedKind::Triangle && op.B == 160)
      op.Points = {{-5, 1, 1}, {-5, 4, 1}, {-7, 1, 1}};
  return course::RecordJson(record);
}

void BM_CheckARecord(benchmark::State& state) {
  const course::TExercise exercise = course::LoadExercise(kExercise);
  const std::unique_ptr<plotting::TDraw2D> expected = plotting::MakeFreshPlot();
  course::ReplayRecord(exercise.Solution, *expected);
  const std::string answer = WrongAnswer();
  for (auto _ : state) {
    const std::unique_ptr<plotting::TDraw2D> plot = plotting::MakeFreshPlot();
    plotting::TDrawRecord drawn;
    plot->Record = &drawn;
    course::ReplayRecord(course::ParseRecordJson(answer), *plot);
    plot->Record = nullptr;
    const course::TCheck check =
        course::CheckAnswer(exercise, drawn,
                            course::SamePicture(*plot->Image1->Picture()->Bitmap(),
                                                *expected->Image1->Picture()->Bitmap()));
    benchmark::DoNotOptimize(course::CheckJson(check));
  }
}
BENCHMARK(BM_CheckARecord)->Unit(benchmark::kMicrosecond);

// A press of "Draw" (the demonstration) with and without a record.
void BM_OnePress(benchmark::State& state) {
  application::StartUp(nullptr);
  plotting::TDrawRecord record;
  const bool recorded = state.range(0) != 0;
  for (auto _ : state) {
    record.Operations.clear();
    if (recorded) plotting::Draw2D->Record = &record;
    application::Control_Panel->Construction(nullptr);
    plotting::Draw2D->Record = nullptr;
  }
  application::ShutDown();
}
BENCHMARK(BM_OnePress)->ArgName("recorded")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
