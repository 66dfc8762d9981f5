// The toolkit's start on the chosen display. What the toolkit says while it starts is held back:
// a start that fails after all (the display went away, or refused the connection) ends in the
// program's own line, not in the toolkit's lines and an abort.
#pragma once

#include "platform/vcl/toolkit.h"

namespace qtws {

class StartWatch {
public:
  // Until Started, the toolkit's messages are held; a fatal one calls `failed` with why the
  // display could not be used and ends the process with exit code 1. An empty `failed` leaves
  // the toolkit's messages and its own end as they are.
  explicit StartWatch(vcl::TStartFailure failed);
  ~StartWatch();
  StartWatch(const StartWatch&) = delete;
  StartWatch& operator=(const StartWatch&) = delete;

  // The toolkit has started: the messages held are passed on as they would have been.
  void Started();
};

} // namespace qtws
