// Texts at world points.
#include "plotting/graph2d_2005.h"
#include "plotting/label_text.h"
#include "plotting/recording.h"

namespace plotting {

void TDraw2D::Label(double X, double Y, const std::string& Text, Byte R, Byte G, Byte B) {
  TRecording recording(*this);
  vcl::TCanvas& canvas = *Image1->Canvas();
  // The text is checked first: a text the font cannot draw changes nothing.
  const std::string bytes = LabelBytes(Text, canvas.Font->CodePage());
  canvas.Font->Color = vcl::RGB(R, G, B);
  const std::int32_t column = PixelX(X);
  const std::int32_t row = PixelY(Y);
  canvas.TextOut(column, row, bytes);
  if (recording.Wanted())
    recording.Add({.Kind = TRecordedKind::Label,
                   .Numbers = {X, Y},
                   .Text = Text,
                   .R = R,
                   .G = G,
                   .B = B,
                   .Pixels = {{column, row}}});
}

} // namespace plotting
