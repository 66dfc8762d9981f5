// What a construction drew, operation by operation, as the plot window drew it: the record that
// an exercise's check reads. Kept only while a plot window has one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/classes.h"
#include "plotting/points.h"

namespace plotting {

// The operations that change the picture, named as the plot window's methods are.
enum class TRecordedKind {
  SetDrawingSize, // Numbers: W, H
  ClearPlot,      // the colour
  SetWindow,      // Numbers: XLeft, XRight, YBottom, YTop
  Segment,        // Points: P, Q
  HorizontalLine, // Numbers: X1, X2, Y
  VerticalLine,   // Numbers: Y1, Y2, X
  Triangle,       // Points: P1, P2, P3
  AxisX,          // Numbers: X1, X2, Y
  AxisY,          // Numbers: Y1, Y2, X
  Label,          // Numbers: X, Y; Text
};

// The operation's name: "SetWindow", "Triangle", ...
const char* KindName(TRecordedKind kind);
// The kind of the name; false for a name that is none.
bool KindOfName(const std::string& name, TRecordedKind& kind);

struct TRecordedOperation {
  TRecordedKind Kind = TRecordedKind::SetWindow;
  std::vector<double> Numbers{}; // the operation's numbers as given, in its parameters' order
  std::vector<TPoint3> Points{}; // its points as given, w included
  std::string Text{};            // a label's text, as given (UTF-8)
  std::uint8_t R = 0, G = 0, B = 0;
  int PenWidth = 0; // the canvas's pen width it drew with; 0 where none is used
  // Where its points fell: a segment's two ends, a triangle's three vertices, an axis's or a
  // line's two ends, a label's corner.
  std::vector<vcl::TPoint> Pixels{};

  // Whether the operation draws in a colour (all but SetDrawingSize and SetWindow).
  bool HasColour() const;

  bool operator==(const TRecordedOperation&) const;
};

struct TDrawRecord {
  std::vector<TRecordedOperation> Operations;
};

} // namespace plotting
