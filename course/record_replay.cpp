/*
 * Draws a recorded picture again by walking its operations in list order and passing each to the
 * plot method of the same kind. Scalars come from Numbers and points from Points, both by position
 * and without a length check, so an operation must carry every entry its case reads: four numbers
 * for SetWindow, three points for Triangle.
 */
#include "course/record_replay.h"

#include <cstdint>

namespace course {

using plotting::TRecordedKind;

void ReplayRecord(const plotting::TDrawRecord& record, plotting::TDraw2D& plot) {
  for (const plotting::TRecordedOperation& op : record.Operations) {
    // Set before the switch so that this operation is drawn with it; zero or less keeps the width
    // already in force.
    if (op.PenWidth > 0) plot.Image1->Canvas()->Pen->Width = op.PenWidth;
    const std::vector<double>& n = op.Numbers;
    const std::vector<plotting::TPoint3>& p = op.Points;
    switch (op.Kind) {
    case TRecordedKind::SetDrawingSize:
      plot.SetDrawingSize(std::int32_t(n[0]), std::int32_t(n[1]));
      break;
    case TRecordedKind::ClearPlot:
      plot.ClearPlot(op.R, op.G, op.B);
      break;
    case TRecordedKind::SetWindow:
      plot.SetWindow(n[0], n[1], n[2], n[3]);
      break;
    case TRecordedKind::Segment:
      plot.Segment(p[0], p[1], op.R, op.G, op.B);
      break;
    case TRecordedKind::HorizontalLine:
      plot.HorizontalLine(n[0], n[1], n[2], op.R, op.G, op.B);
      break;
    case TRecordedKind::VerticalLine:
      plot.VerticalLine(n[0], n[1], n[2], op.R, op.G, op.B);
      break;
    case TRecordedKind::Triangle:
      plot.Triangle(p[0], p[1], p[2], op.R, op.G, op.B);
      break;
    case TRecordedKind::AxisX:
      plot.AxisX(n[0], n[1], n[2], op.R, op.G, op.B);
      break;
    case TRecordedKind::AxisY:
      plot.AxisY(n[0], n[1], n[2], op.R, op.G, op.B);
      break;
    case TRecordedKind::Label:
      plot.Label(n[0], n[1], op.Text, op.R, op.G, op.B);
      break;
    }
  }
}

} // namespace course
