// The display the toolkit is to use, decided before it starts: the toolkit ends the program
// with an abort and lines of its own when the display it tries cannot be used.
#pragma once

#include <optional>
#include <string>

namespace qtws {

// Looks for a display to use. With QT_QPA_PLATFORM, the platforms it lists (the toolkit's
// fallback list, "wayland;xcb"), in order; Wayland and X are tried here, offscreen and vnc (which
// keep the windows in images of their own, for tests and remote viewers) are left to the
// toolkit, and a platform that cannot show two windows (eglfs, linuxfb, minimal, ...) is refused.
// Without it, Wayland when WAYLAND_DISPLAY is set and X when DISPLAY is. QT_QPA_PLATFORM is then
// left naming only platforms that can start, so the toolkit never tries one that cannot. Returns
// why no display can be used, in one line, or nothing when one can.
std::optional<std::string> ChooseDisplay();

// The toolkit has its own connection: the one ChooseDisplay kept open to the X display it
// chose, so that the display would not reset in between, is closed.
void ReleaseDisplayCheck();

// Why the toolkit failed to start on the display ChooseDisplay chose, in one line: the display
// went away, or refused the connection, after it was tried.
std::string DisplayLostMessage();

} // namespace qtws
