// The program's icon, carried in the program: a window manager shows it on both windows, also
// where no icon theme has it installed.
#pragma once

#include <QIcon>

namespace qtws {

// The icon at every size the program ships (desktop/icons).
QIcon ProgramIcon();

} // namespace qtws
