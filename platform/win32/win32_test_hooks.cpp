// Linked only into the test build of the program (quavenor-hooks.exe): the first click of the
// button whose caption QUAVENOR_TEST_RAISE_ON_FIRST_CLICK names raises an error, so that a test
// can see the error box and the program go on. Armed at the first message taken once that
// button exists.
#include <cstdlib>
#include <string>

#include "platform/vcl/forms.h"
#include "platform/vcl/next_click_hook.h"
#include "platform/win32/win32_api.h"

namespace {

bool Arm(vcl::TControl& control, const std::string& caption) {
  if (dynamic_cast<vcl::TButton*>(&control) && control.Caption() == caption) {
    vcl::RaiseOnNextClick(control);
    return true;
  }
  for (vcl::TControl* child : control.Controls())
    if (Arm(*child, caption)) return true;
  return false;
}

HHOOK hook = nullptr;

LRESULT CALLBACK MessageTaken(int code, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallNextHookEx(hook, code, wParam, lParam);
  const char* caption = std::getenv("QUAVENOR_TEST_RAISE_ON_FIRST_CLICK");
  bool done = !caption;
  for (int i = 0; !done && vcl::Application && i < vcl::Application->ComponentCount(); ++i)
    if (auto* form = dynamic_cast<vcl::TForm*>(vcl::Application->Components(i)))
      done = Arm(*form, caption);
  if (done) UnhookWindowsHookEx(hook);
  return result;
}

const bool installed = [] {
  hook = SetWindowsHookExW(WH_GETMESSAGE, MessageTaken, nullptr, GetCurrentThreadId());
  return hook != nullptr;
}();

} // namespace
