// Quavenor in a web page: the program's own start-up on the page's widget set. After Run the
// page delivers the events; when the loop is asked to end, the program ends as on the desktop.
#include "application/startup.h"
#include "platform/rtl/system.h"
#include "platform/vcl/forms.h"
#include "platform/web/web_widgetset.h"

int main() {
  // Outlives main: events keep arriving after it returns.
  static webws::WebWidgetSet widgetSet([] { rtl::Halt(0); });
  rtl::AddExitProc([] { application::ShutDown(); });
  application::StartUp(&widgetSet);
  vcl::Application->Run();
  return 0;
}
