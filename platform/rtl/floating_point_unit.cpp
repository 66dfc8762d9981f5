// The x87 control word of the hardware extended format (hardware_extended.h).
#include "platform/rtl/hardware_extended.h"

#ifdef QUAVENOR_HAS_HARDWARE_EXTENDED
namespace rtl {

std::uint16_t FloatingPointControlWord() {
  std::uint16_t word;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetFloatingPointUnit() {
  const std::uint16_t word =
      (FloatingPointControlWord() & ~kPrecisionAndRoundingBits) | kExtendedToNearest;
  __asm__ volatile("fldcw %0" : : "m"(word));
}

} // namespace rtl
#endif
