// What a screen reader says of the plot: its name, and a description of what is drawn.
#pragma once

#include <string>

namespace application {

// The axes' ranges and, for each triangle, its colour, the transformation that made it and its
// vertices, all read from the plot window's scene after a press of "Draw".
std::string DescribeDrawnPlot();

// Gives the plot's drawing surface its accessible name and the description of what it shows:
// the drawn scene once "Draw" has been pressed, the empty surface before. A program's own
// construction is described as such.
void UpdatePlotDescription(bool drawn);

} // namespace application
