#include "platform/win32/win32_toolkit.h"

#include "platform/win32/win32_widgetset.h"

namespace win32ws {

namespace {
std::optional<std::string> ChooseDisplay() {
  return std::nullopt;
}

// The Windows API takes no command line: the arguments stay unread. Its windows need no
// connection that could fail.
std::unique_ptr<vcl::IWidgetSet> MakeWidgetSet(int&, char**, const vcl::TStartFailure&) {
  return std::make_unique<Win32WidgetSet>();
}
} // namespace

const vcl::TToolkit kToolkit = {.ChooseDisplay = ChooseDisplay, .MakeWidgetSet = MakeWidgetSet};

} // namespace win32ws
