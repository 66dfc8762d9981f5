// The hardware extended format's rounding to a 32-bit integer.
#include "platform/rtl/hardware_extended.h"

#ifdef QUAVENOR_HAS_HARDWARE_EXTENDED
#include <cmath>

namespace rtl {

std::int32_t Round(HardwareExtended x) {
  const long double v = x.Value();
  if (std::isnan(v)) throw EInvalidOp();
  // The current rounding mode, which the library sets at start-up: ties to even. rint
  // rather than nearbyint, which saves and restores the floating-point state on every call.
  const long double r = std::rint(v);
  if (r < -2147483648.0L || r > 2147483647.0L) throw EInvalidOp();
  return static_cast<std::int32_t>(r);
}

} // namespace rtl
#endif
