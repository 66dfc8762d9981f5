// The control window's "Draw" handler: the construction on the plot window, then what a screen
// reader says of it.
#include <exception>

#include "application/construction.h"
#include "application/control_panel.h"
#include "application/plot_description.h"

namespace application {

namespace {
TConstructionProc construction = Demonstration;
} // namespace

void SetConstruction(TConstructionProc c) {
  construction = c;
}

TConstructionProc CurrentConstruction() {
  return construction;
}

void TControl_Panel::Construction(TObject*) {
  try {
    construction(*plotting::Draw2D);
  } catch (const rtl::Exception&) {
    throw;
  } catch (const std::exception& e) {
    // A program's own construction may fail in its own code (a vector's at, a string's
    // conversion); it is reported in the error box like a floating-point error, not by ending
    // the program.
    throw rtl::Exception(e.what());
  }
  UpdatePlotDescription(true);
}

} // namespace application
