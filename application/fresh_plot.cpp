#include "application/fresh_plot.h"

#include "platform/vcl/layout.h"

namespace application {

std::unique_ptr<plotting::TDraw2D> MakeFreshPlot() {
  auto plot = std::make_unique<plotting::TDraw2D>(nullptr);
  // The steps of the control window's creation handler that shape the surface; the window's
  // caption and place do not show in a picture.
  vcl::LoadLayout(*plot, plotting::TDraw2D::StoredLayout());
  plot->SetClientWidth(500);
  plot->SetClientHeight(500);
  plot->SetDrawingSize(500, 500);
  plot->ClearPlot(255, 255, 255);
  return plot;
}

} // namespace application
