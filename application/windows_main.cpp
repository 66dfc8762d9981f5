// Quavenor on Windows: two windows, "Draw" shows a triangle and its images under five
// isometries. The run-time library has set the floating-point unit before this runs.
#include "application/startup.h"
#include "platform/rtl/system.h"
#include "platform/vcl/forms.h"
#include "platform/win32/win32_widgetset.h"

// Command-line arguments have no effect.
int main() {
  win32ws::Win32WidgetSet widgetSet;
  rtl::AddExitProc([] { application::ShutDown(); });
  application::StartUp(&widgetSet);
  vcl::Application->Run();
  rtl::Halt(0);
}
