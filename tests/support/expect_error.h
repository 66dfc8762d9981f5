// The message of the system error an operation raises.
#pragma once

#include <functional>
#include <string>

#include "platform/rtl/sysutils.h"

// The message of the rtl::Exception that f raises, or "" when it raises none.
inline std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const rtl::Exception& e) {
    return e.Message;
  }
  return "";
}

inline const char* const kInvalid = "Invalid floating point operation";
inline const char* const kZeroDivide = "Floating point division by zero";
inline const char* const kOverflow = "Floating point overflow";
