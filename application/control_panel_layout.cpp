// The control window's stored layout.
#include "application/control_panel.h"
#include "platform/vcl/layout.h"

namespace application {

namespace {
using vcl::TChildLayout;
using vcl::TFontCharset;

const TChildLayout<TControl_Panel> kChildren[] = {
    {.Name = "Button1",
     .Field = &TControl_Panel::Button1,
     .Left = 7,
     .Top = 7,
     .Width = 72,
     .Height = 33,
     .Caption = "Draw",
     .TabOrder = 0,
     .OnClick = &TControl_Panel::Construction},
    {.Name = "Button2",
     .Field = &TControl_Panel::Button2,
     .Left = 91,
     .Top = 7,
     .Width = 59,
     .Height = 33,
     .Caption = "Exit",
     .TabOrder = 1,
     .OnClick = &TControl_Panel::Finish},
    {.Name = "StaticText9",
     .Field = &TControl_Panel::StaticText9,
     .Left = 7,
     .Top = 51,
     .Width = 11,
     .Height = 15,
     .Caption = "\xE3", // the copyright sign in the Symbol character set
     .Font =
         vcl::TFontLayout{.Name = "Symbol", .Height = -9, .Charset = TFontCharset::SYMBOL_CHARSET},
     .TabOrder = 2},
    {.Name = "StaticText10",
     .Field = &TControl_Panel::StaticText10,
     .Left = 20,
     .Top = 51,
     .Width = 74,
     .Height = 15,
     .Caption = "Quavenor 2026",
     .Font = vcl::TFontLayout{.Name = "Small Fonts",
                              .Height = -9,
                              .Charset = TFontCharset::EASTEUROPE_CHARSET},
     .TabOrder = 3},
};

// The creation event is bound to SetDrawCaptiono, which is how the plot window comes into being
// along with this one.
const vcl::TFormLayout<TControl_Panel> kLayout = {
    .Name = "Control_Panel",
    .Left = 178,
    .Top = 35,
    .Width = 219,
    .Height = 112,
    .Caption = "Control Panel",
    .Font = {.Name = "MS Sans Serif",
             .Height = -10,
             .Charset = TFontCharset::DEFAULT_CHARSET,
             .Color = vcl::clWindowText},
    .Visible = true,
    .OnCreate = &TControl_Panel::SetDrawCaptiono,
    .Children = kChildren,
};
} // namespace

// The layout has static storage, so the reference stays valid for the whole run.
const vcl::TFormLayout<TControl_Panel>& TControl_Panel::StoredLayout() {
  return kLayout;
}

} // namespace application
