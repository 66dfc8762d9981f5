#include <cstring>

#include "platform/rtl/extended.h"

namespace rtl {

Extended ExtendedFromBytes(const unsigned char (&bytes)[10]) {
  static_assert(sizeof(long double) >= 10, "long double must be the 80-bit extended format");
  long double value = 0;
  std::memcpy(&value, bytes, 10);
  return Extended(value);
}

std::int32_t Round(Extended x) {
  const long double v = x.Value();
  if (std::isnan(v)) throw EInvalidOp();
  // The current rounding mode, which nothing changes from its default: ties to even. rint
  // rather than nearbyint, which saves and restores the floating-point state on every call.
  const long double r = std::rint(v);
  if (r < -2147483648.0L || r > 2147483647.0L) throw EInvalidOp();
  return static_cast<std::int32_t>(r);
}

namespace {
void RejectInfinity(Extended x) {
  if (std::isinf(x.Value())) throw EInvalidOp();
}
} // namespace

Extended Cos(Extended x) {
  RejectInfinity(x);
  return Extended(std::cos(x.Value()));
}

Extended Sin(Extended x) {
  RejectInfinity(x);
  return Extended(std::sin(x.Value()));
}

} // namespace rtl
