// An extended value from its ten bytes in memory order, read as fields, so that a constant
// written as bytes is the same value on every machine.
#include "platform/rtl/extended.h"

namespace rtl {

Extended ExtendedFromBytes(const unsigned char (&bytes)[10]) {
  ExtendedBits bits;
  for (int i = 7; i >= 0; --i)
    bits.significand = bits.significand << 8 | bytes[i];
  bits.signExponent = static_cast<std::uint16_t>(bytes[9] << 8 | bytes[8]);
  return Extended::FromBits(bits);
}

} // namespace rtl
