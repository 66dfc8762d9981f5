// The record of what a construction drew as JSON, exact: every number as the shortest decimal
// that reads back as the same Double (not-a-number and the infinities as the strings "NaN",
// "Infinity" and "-Infinity").
//
//   {"format": "quavenor-record", "version": 1, "operations": [
//     {"operation": "SetWindow", "numbers": [-10, 10, -10, 10]},
//     {"operation": "Triangle", "points": [[1, 1, 1], [4, 1, 1], [1, 3, 1]],
//      "colour": [0, 0, 0], "pen": 2, "pixels": [[275, 225], [350, 225], [275, 175]]}, ...]}
//
// An operation has "numbers" where it takes numbers, "points" (x, y, w) where it takes points,
// "text" for a label, "colour" (red, green, blue) where it draws, "pen" (the pen's width) where
// it draws lines, and "pixels" where its points or ends fell on the surface.
#pragma once

#include <string>
#include <string_view>

#include "plotting/draw_record.h"

namespace course {

inline constexpr int kRecordVersion = 1;

std::string RecordJson(const plotting::TDrawRecord& record);

// Reads a record as RecordJson writes it. Anything else (not JSON, another format or version, an
// unknown operation, a missing or ill-typed field) throws rtl::Exception with one line saying
// what and where, starting "the record ".
plotting::TDrawRecord ParseRecordJson(std::string_view text);

} // namespace course
