#include <cmath>

#include "platform/rtl/extended.h"

namespace rtl {

Extended ExtendedFromBytes(const unsigned char (&bytes)[10]) {
  ExtendedBits bits;
  for (int i = 7; i >= 0; --i)
    bits.significand = bits.significand << 8 | bytes[i];
  bits.signExponent = static_cast<std::uint16_t>(bytes[9] << 8 | bytes[8]);
  return Extended::FromBits(bits);
}

#ifdef QUAVENOR_HAS_HARDWARE_EXTENDED
std::int32_t Round(HardwareExtended x) {
  const long double v = x.Value();
  if (std::isnan(v)) throw EInvalidOp();
  // The current rounding mode, which nothing changes from its default: ties to even. rint
  // rather than nearbyint, which saves and restores the floating-point state on every call.
  const long double r = std::rint(v);
  if (r < -2147483648.0L || r > 2147483647.0L) throw EInvalidOp();
  return static_cast<std::int32_t>(r);
}
#endif

} // namespace rtl
