/*
 * StartUp creates the control window, whose creation handler makes the plot window that the
 * description then needs; ShutDown clears both pointers after destroying the application.
 */
#include "application/startup.h"

#include "application/control_panel.h"
#include "application/plot_description.h"
#include "plotting/graph2d_2005.h"

namespace application {

void StartUp(vcl::IWidgetSet* widgetSet) {
  vcl::InitApplication(widgetSet);
  vcl::Application->Initialize();
  vcl::Application->CreateForm(Control_Panel);
  UpdatePlotDescription(false);
}

void ShutDown() {
  vcl::DoneApplication();
  Control_Panel = nullptr;
  plotting::Draw2D = nullptr;
}

} // namespace application
