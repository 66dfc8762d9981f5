/*
 * Brings up the plot window and takes it down at exit; both handlers share Draw2D, so creation
 * must come before Finish.
 */
#include "application/control_panel.h"

#include "platform/rtl/system.h"
#include "plotting/fresh_plot.h"
#include "plotting/graph2d_2005.h"

namespace application {

TControl_Panel* Control_Panel = nullptr;

using plotting::Draw2D;

void TControl_Panel::SetDrawCaptiono(TObject*) {
  vcl::Application->CreateForm(Draw2D);
  plotting::ShapeSurface(*Draw2D);
  Draw2D->SetCaption("Quavenor");
  Draw2D->SetTop(150);
  Draw2D->SetLeft(60);
  // Comes last, so the window is shaped, captioned and placed before it shows.
  Draw2D->SetVisible(true);
}

void TControl_Panel::Finish(TObject*) {
  Draw2D->SetVisible(false);
  rtl::Halt(0);
}

} // namespace application
