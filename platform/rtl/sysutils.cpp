#include "platform/rtl/sysutils.h"

namespace rtl {

std::string IntToStr(std::int32_t value) {
  return std::to_string(value);
}

} // namespace rtl
