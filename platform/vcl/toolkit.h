// A toolkit's way in, for a program that shows its windows: first the display is chosen (the
// toolkit may end the process with lines of its own when it starts on one that cannot be used),
// then the widget set is made on it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/vcl/widgetset.h"

namespace vcl {

// Says, in one line, why the toolkit could not start on the display it was given.
using TStartFailure = std::function<void(const std::string& why)>;

struct TToolkit {
  // Why no display can be used, in one line; nothing when one can.
  std::optional<std::string> (*ChooseDisplay)();
  // Starts the toolkit on the chosen display. argc must outlive the widget set. Throws
  // rtl::Exception with a one-line message when the toolkit cannot show the windows as they
  // are described (their faces missing). A toolkit that cannot start on the display after all
  // (it went away, or refused the connection) cannot return: it calls `failed` and ends the
  // process with exit code 1.
  std::unique_ptr<IWidgetSet> (*MakeWidgetSet)(int& argc, char** argv, const TStartFailure& failed);
};

// The name under which a toolkit's module (libquavenor-qt.so) exports its TToolkit, for the
// program that loads it when it shows its windows.
inline constexpr char kModuleToolkitSymbol[] = "quavenor_qt_toolkit";

} // namespace vcl
