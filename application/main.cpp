// Quavenor: two windows, "Draw" shows a triangle and its images under five isometries.
#include "application/startup.h"
#include "platform/qt/qt_widgetset.h"
#include "platform/rtl/system.h"
#include "platform/vcl/forms.h"

int main(int argc, char** argv) {
  if (!qtws::DisplayAvailable()) {
    qtws::ReportNoDisplay();
    return 1;
  }
  // Command-line arguments have no effect on the program; only the toolkit sees them.
  qtws::QtWidgetSet widgetSet(argc, argv);
  rtl::AddExitProc([] { application::ShutDown(); });
  application::StartUp(&widgetSet);
  vcl::Application->Run();
  rtl::Halt(0);
}
