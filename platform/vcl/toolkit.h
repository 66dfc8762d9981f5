// A toolkit's way in, for a program that shows its windows: first the display is chosen (the
// toolkit may end the process with lines of its own when it starts on one that cannot be used),
// then the widget set is made on it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/vcl/widgetset.h"

namespace vcl {

struct TToolkit {
  // Why no display can be used, in one line; nothing when one can.
  std::optional<std::string> (*ChooseDisplay)();
  // Starts the toolkit on the chosen display. argc must outlive the widget set. Throws
  // rtl::Exception with a one-line message when the toolkit cannot show the windows as they
  // are described (their faces missing).
  std::unique_ptr<IWidgetSet> (*MakeWidgetSet)(int& argc, char** argv);
};

} // namespace vcl
