// A record drawn again: the check's picture of a record that a student hands in.
#pragma once

#include "plotting/draw_record.h"
#include "plotting/graph2d_2005.h"

namespace course {

// Calls the plot window's operations as the record lists them, each line drawn with the pen
// width it was drawn with. On a fresh plot window (what a construction's first press finds) the
// picture is the recorded drawing's, pixel for pixel. An operation that fails throws its error,
// as it did when it was drawn.
void ReplayRecord(const plotting::TDrawRecord& record, plotting::TDraw2D& plot);

} // namespace course
