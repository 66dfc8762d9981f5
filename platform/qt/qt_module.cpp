// The entry of the module libquavenor-qt.so: the toolkit under a name that dlsym finds. The
// component model it works on is the loading program's own (the program exports it).
#include "platform/qt/qt_toolkit.h"

extern "C" __attribute__((visibility("default"))) const vcl::TToolkit quavenor_qt_toolkit =
    qtws::kToolkit;
