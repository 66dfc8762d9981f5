// The Qt 6 toolkit: linked into a program, or loaded as the module libquavenor-qt.so by a
// construction when it shows its windows, so that a run with no windows never loads Qt.
#pragma once

#include "platform/vcl/toolkit.h"

namespace qtws {

extern const vcl::TToolkit kToolkit;

} // namespace qtws
