// Exception classes of the run-time library, the decimal text of an integer, and outside text
// made printable.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace rtl {

// Base of every error the system raises; Message is what the error box shows.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }

  std::string Message;
};

class EMathError : public Exception {
public:
  using Exception::Exception;
};

class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EOverflow : public EMathError {
public:
  EOverflow() : EMathError("Floating point overflow") {}
};

// Decimal digits, "-" before a negative value, no plus sign, no leading zeros; 0 gives "0".
std::string IntToStr(std::int32_t value);

// Text as it may stand in a one-line message: control bytes and bytes above 0x7E become \xNN,
// so no argument, file or display name can break or rewrite the line.
std::string Printable(std::string_view text);

} // namespace rtl
