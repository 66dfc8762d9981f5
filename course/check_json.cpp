// The check's data, the contract that the grader and the pages read (docs/checking.md).
#include <nlohmann/json.hpp>

#include "course/check.h"

namespace course {

namespace {

using nlohmann::json;

json Pair(const double (&p)[2]) {
  return json::array({p[0], p[1]});
}

// Only the fields that mean something for the kind are written, so a reader must look at "kind"
// first. An affine map leaves the switch and is given as its full 3 x 3 matrix.
json MapJson(const TMapName& name) {
  const json line = {{"point", Pair(name.LinePoint)}, {"degrees", name.LineDegrees}};
  switch (name.Kind) {
  case TMapKind::Identity:
    return {{"kind", "identity"}};
  case TMapKind::Translation:
    return {{"kind", "translation"}, {"vector", Pair(name.Vector)}};
  case TMapKind::Rotation:
    return {{"kind", "rotation"}, {"centre", Pair(name.Centre)}, {"degrees", name.Degrees}};
  case TMapKind::Reflection:
    return {{"kind", "reflection"}, {"line", line}};
  case TMapKind::GlideReflection:
    return {{"kind", "glide-reflection"}, {"line", line}, {"shift", name.Shift}};
  case TMapKind::Affine:
    break;
  }
  json rows = json::array();
  for (const auto& row : name.Map.M)
    rows.push_back({row[0], row[1], row[2]});
  return {{"kind", "affine"}, {"matrix", rows}};
}

json FigureJson(const TFinding& f) {
  // A finding that is not about a figure and not of kind Axes comes out as "window"; another such
  // kind would need its own branch here.
  if (!f.AboutFigure) return {{"kind", f.Kind == TFindingKind::Axes ? "axes" : "window"}};
  return {{"kind", "triangle"}, {"colour", {f.R, f.G, f.B}}};
}

} // namespace

std::string CheckJson(const TCheck& check) {
  json findings = json::array();
  for (const TFinding& f : check.Findings) {
    json finding = {{"figure", FigureJson(f)},
                    {"kind", FindingKindName(f.Kind)},
                    {"mistakes", f.Mistakes},
                    {"words", f.Words}};
    // The map keys are left out, not written as null, when the finding carries no map.
    if (f.StudentMap) finding["student_map"] = MapJson(*f.StudentMap);
    if (f.ExpectedMap) finding["expected_map"] = MapJson(*f.ExpectedMap);
    findings.push_back(finding);
  }
  const json document = {{"exercise", check.Exercise},
                         {"verdict", check.Right ? "right" : "wrong"},
                         {"findings", findings}};
  // With the replace handler, bytes that are not valid UTF-8 become the replacement character; the
  // default handler would throw instead.
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

} // namespace course
