// The program's start-up, shared by the program, the picture tool and the tests.
#pragma once

#include "platform/vcl/widgetset.h"

namespace application {

// Makes the application object on the given widget set (null: no display) and builds both
// windows exactly as the program does; the message loop is left to the caller.
void StartUp(vcl::IWidgetSet* widgetSet);

// Destroys the application object with both windows.
void ShutDown();

} // namespace application
