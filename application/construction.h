// What a press of "Draw" draws on the plot window: the demonstration scene, or a program's own
// construction written with the same plotting operations.
#pragma once

#include "plotting/graph2d_2005.h"

namespace application {

// One press of "Draw" on the plot window, which keeps its state between presses.
using TConstructionProc = void (*)(plotting::TDraw2D& Draw2D);

// The demonstration scene: the red axes, the black triangle and its images under five
// isometries.
void Demonstration(plotting::TDraw2D& Draw2D);

// What "Draw" draws from now on; the demonstration until a program sets its own.
void SetConstruction(TConstructionProc construction);
TConstructionProc CurrentConstruction();

} // namespace application
