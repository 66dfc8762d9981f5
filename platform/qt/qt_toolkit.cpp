#include "platform/qt/qt_toolkit.h"

#include "platform/qt/qt_display.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_widgetset.h"

namespace qtws {

namespace {
std::unique_ptr<vcl::IWidgetSet> MakeWidgetSet(int& argc, char** argv,
                                               const vcl::TStartFailure& failed) {
  // Before the toolkit starts, whose own lines would come first.
  CheckDescribedFaceCopies();
  return std::make_unique<QtWidgetSet>(argc, argv, failed);
}
} // namespace

const vcl::TToolkit kToolkit = {.ChooseDisplay = ChooseDisplay, .MakeWidgetSet = MakeWidgetSet};

} // namespace qtws
