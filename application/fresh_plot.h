// A plot window of its own, built as the program builds its plot window but never shown: what a
// construction's first press finds. The Python module and the lab draw on one each.
#pragma once

#include <memory>

#include "plotting/graph2d_2005.h"

namespace application {

// A 500 x 500 white surface with a one-pixel pen.
std::unique_ptr<plotting::TDraw2D> MakeFreshPlot();

} // namespace application
