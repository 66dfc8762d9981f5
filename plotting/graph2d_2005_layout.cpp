// The plot window's stored layout.
#include "platform/vcl/layout.h"
#include "plotting/graph2d_2005.h"

namespace plotting {

namespace {
using vcl::TChildLayout;

const TChildLayout<TDraw2D> kChildren[] = {
    {.Name = "Panel1",
     .Field = &TDraw2D::Panel1,
     .Left = 0,
     .Top = 0,
     .Width = 500,
     .Height = 500,
     .TabOrder = 0},
    {.Name = "Image1",
     .Field = &TDraw2D::Image1,
     .Parent = &TDraw2D::Panel1,
     .Left = 0,
     .Top = 0,
     .Width = 500,
     .Height = 500,
     .AutoSize = true},
};

// The place and caption stored here (263, 107, "Draw2D") are the designer's; they never show:
// the control window's creation handler, SetDrawCaptiono, sizes the client area, moves the
// window to (60, 150) and names it "Quavenor" before it is first shown.
const vcl::TFormLayout<TDraw2D> kLayout = {
    .Name = "Draw2D",
    .Left = 263,
    .Top = 107,
    .Width = 508,
    .Height = 527,
    .Caption = "Draw2D",
    .Color = vcl::clWhite,
    .Font = {.Name = "MS Sans Serif",
             .Height = -10,
             .Charset = vcl::TFontCharset::DEFAULT_CHARSET,
             .Color = vcl::clWindowText},
    .Visible = true,
    .Children = kChildren,
};
} // namespace

const vcl::TFormLayout<TDraw2D>& TDraw2D::StoredLayout() {
  return kLayout;
}

} // namespace plotting
