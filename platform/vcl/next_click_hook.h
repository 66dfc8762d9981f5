// For the test builds of the program only (their hooks files include it): makes a control's
// next click raise an error, so that a test can see the error box and the program go on.
#pragma once

#include <memory>

#include "platform/rtl/sysutils.h"
#include "platform/vcl/controls.h"

namespace vcl {

inline void RaiseOnNextClick(TControl& control) {
  // The handler stays in place while it runs: only its first call raises.
  auto armed = std::make_shared<bool>(true);
  control.OnClick = [armed, handler = control.OnClick](TObject* sender) {
    if (*armed) {
      *armed = false;
      throw rtl::EOverflow();
    }
    if (handler) handler(sender);
  };
}

} // namespace vcl
