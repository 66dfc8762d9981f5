/*
 * Loads the stored layout before shaping the surface, because sizing and clearing go through
 * Image1, which starts out null; clearing follows sizing to fill the final area.
 */
#include "plotting/fresh_plot.h"

#include "platform/vcl/layout.h"

namespace plotting {

void ShapeSurface(TDraw2D& plot) {
  plot.SetClientWidth(500);
  plot.SetClientHeight(500);
  plot.SetDrawingSize(500, 500);
  plot.ClearPlot(255, 255, 255);
}

std::unique_ptr<TDraw2D> MakeFreshPlot() {
  auto plot = std::make_unique<TDraw2D>(nullptr);
  vcl::LoadLayout(*plot, TDraw2D::StoredLayout());
  ShapeSurface(*plot);
  return plot;
}

} // namespace plotting
