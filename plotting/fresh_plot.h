// A plot window of its own, built as the program builds its plot window but never shown: what a
// construction's first press finds. The Python module, the lab and the check draw on one each.
#pragma once

#include <memory>

#include "plotting/graph2d_2005.h"

namespace plotting {

// The steps of the plot window's making that shape its surface: a 500 x 500 client area and
// drawing surface, cleared to white. The program's control window takes them too.
void ShapeSurface(TDraw2D& plot);

// A plot window from its stored layout with its surface shaped: a 500 x 500 white surface with a
// one-pixel pen. Its caption and place do not show in a picture and are left as stored.
std::unique_ptr<TDraw2D> MakeFreshPlot();

} // namespace plotting
