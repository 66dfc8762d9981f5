// The Win32 widget set as a toolkit, for a program that is linked with it (a construction's
// program on Windows): Windows always has its one display.
#pragma once

#include "platform/vcl/toolkit.h"

namespace win32ws {

extern const vcl::TToolkit kToolkit;

} // namespace win32ws
