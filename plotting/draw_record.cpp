/*
 * Names, compares and appends the operations of a draw record. KindName and KindOfName translate
 * between a kind and its name through one table indexed by the enum's value. Two operations are
 * equal only when every field matches, with numbers compared by bit pattern rather than by value.
 * Add fills in the pen width itself and puts the operation at the end of the plot's record, so the
 * list keeps the order of the calls.
 */
#include "plotting/draw_record.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "platform/rtl/extended_bits.h"
#include "plotting/recording.h"

namespace plotting {

namespace {

constexpr const char* kNames[] = {"SetDrawingSize", "ClearPlot",    "SetWindow", "Segment",
                                  "HorizontalLine", "VerticalLine", "Triangle",  "AxisX",
                                  "AxisY",          "Label"};
// Checks the count only, with Label as the last kind; the order of the names must be kept in step
// with the enum by hand.
static_assert(std::size(kNames) == std::size_t(TRecordedKind::Label) + 1);

// Equal to the bit, so that -0 is not 0; any not-a-number equals any other, as none of their
// signs and payloads means anything here.
bool Same(double a, double b) {
  return rtl::BitCast<std::uint64_t>(a) == rtl::BitCast<std::uint64_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

bool Same(const TPoint3& a, const TPoint3& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.w, b.w);
}

template <typename T, typename Equal>
bool SameLists(const std::vector<T>& a, const std::vector<T>& b, Equal equal) {
  // Unequal lengths end here, so b[i] below stays in range.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!equal(a[i], b[i])) return false;
  return true;
}

} // namespace

const char* KindName(TRecordedKind kind) {
  return kNames[std::size_t(kind)];
}

// For an unknown name, kind keeps the value it had.
bool KindOfName(const std::string& name, TRecordedKind& kind) {
  for (std::size_t i = 0; i < std::size(kNames); ++i)
    if (name == kNames[i]) {
      kind = TRecordedKind(i);
      return true;
    }
  return false;
}

bool TRecordedOperation::HasColour() const {
  return Kind != TRecordedKind::SetDrawingSize && Kind != TRecordedKind::SetWindow;
}

bool TRecordedOperation::operator==(const TRecordedOperation& o) const {
  return Kind == o.Kind &&
         SameLists(Numbers, o.Numbers, [](double a, double b) { return Same(a, b); }) &&
         SameLists(Points, o.Points,
                   [](const TPoint3& a, const TPoint3& b) { return Same(a, b); }) &&
         Text == o.Text && R == o.R && G == o.G && B == o.B && PenWidth == o.PenWidth &&
         Pixels == o.Pixels;
}

void TRecording::Add(TRecordedOperation operation) {
  switch (operation.Kind) {
  case TRecordedKind::SetDrawingSize:
  case TRecordedKind::SetWindow:
  case TRecordedKind::Label:
    break; // no pen: a label is a text
  default:
    // Read from the canvas when the operation is added, replacing whatever width the caller
    // passed. A kind that draws without the pen belongs in the cases above.
    operation.PenWidth = plot_.Image1->Canvas()->Pen->Width;
  }
  plot_.Record->Operations.push_back(std::move(operation));
}

} // namespace plotting
