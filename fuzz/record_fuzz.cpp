// A record handed in: any bytes are read as a record or refused in one line; a record read
// writes back to an equal record, draws again or fails with the plot's own error, and is checked
// against an exercise without a crash, whatever its numbers.
#include <cstdlib>
#include <memory>
#include <string>

#include "course/check.h"
#include "course/exercise.h"
#include "course/record_json.h"
#include "course/record_replay.h"
#include "platform/rtl/sysutils.h"
#include "plotting/draw_record.h"
#include "plotting/fresh_plot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const course::TExercise exercise =
      course::LoadExercise(QUAVENOR_EXERCISES_SOURCE "/two-images-of-one-triangle");
  plotting::TDrawRecord record;
  try {
    record = course::ParseRecordJson(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const rtl::Exception& e) {
    if (e.Message.rfind("the record ", 0) != 0 || e.Message.find('\n') != std::string::npos)
      std::abort();
    return 0;
  }
  if (!(course::ParseRecordJson(course::RecordJson(record)).Operations == record.Operations))
    std::abort();
  // Surfaces of any size are the plotting target's; here the exercises' own.
  for (const plotting::TRecordedOperation& op : record.Operations)
    if (op.Kind == plotting::TRecordedKind::SetDrawingSize) return 0;
  const std::unique_ptr<plotting::TDraw2D> plot = plotting::MakeFreshPlot();
  plotting::TDrawRecord drawn;
  plot->Record = &drawn;
  try {
    course::ReplayRecord(record, *plot);
  } catch (const rtl::Exception&) {
  }
  plot->Record = nullptr;
  const course::TCheck check = course::CheckAnswer(exercise, drawn, false);
  if (check.Right || course::CheckJson(check).empty()) std::abort();
  return 0;
}
