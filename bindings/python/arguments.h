// The arguments of a call from Python, matched to their names and converted one by one: a wrong
// type, a value out of range or a missing argument is a TypeError or ValueError naming the
// function and the argument, never a crash or a silent conversion.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include <pybind11/pybind11.h>

#include "plotting/points.h"

namespace quavenor_python {

namespace py = pybind11;

// The conversions, each naming what it converts in its errors ("Segment: R").
double ToNumber(py::handle value, const char* function, const char* name);
std::uint8_t ToColour(py::handle value, const char* function, const char* name);
std::int32_t ToInteger(py::handle value, const char* function, const char* name);
plotting::TPoint3 ToPoint(py::handle value, const char* function, const char* name);
plotting::TMatrix3 ToMatrix(py::handle value, const char* function, const char* name);
std::string ToText(py::handle value, const char* function, const char* name);
// A path as the system takes it: a str in the file system's encoding, bytes as they are, or an
// os.PathLike; a NUL in it is refused.
std::string PathOf(py::handle value, const char* function);

// Matches positional and keyword arguments to the names; every name is required unless the
// call gives `optional` names at the end.
template <std::size_t N> class Arguments {
public:
  Arguments(const char* function, const std::array<const char*, N>& names, const py::args& args,
            const py::kwargs& kwargs, std::size_t optional = 0)
      : function_(function), names_(names) {
    Match(args, kwargs, optional);
  }

  double Number(std::size_t i) const { return ToNumber(values_[i], function_, names_[i]); }
  std::uint8_t Colour(std::size_t i) const { return ToColour(values_[i], function_, names_[i]); }
  std::int32_t Integer(std::size_t i) const { return ToInteger(values_[i], function_, names_[i]); }
  plotting::TPoint3 Point(std::size_t i) const { return ToPoint(values_[i], function_, names_[i]); }
  plotting::TMatrix3 Matrix(std::size_t i) const {
    return ToMatrix(values_[i], function_, names_[i]);
  }
  std::string Text(std::size_t i) const { return ToText(values_[i], function_, names_[i]); }
  py::handle Object(std::size_t i) const { return values_[i]; }

private:
  void Match(const py::args& args, const py::kwargs& kwargs, std::size_t optional);

  const char* function_;
  const std::array<const char*, N>& names_;
  std::array<py::handle, N> values_{};
};

// A colour given as it nearly always is, a plain int from 0 to 255, for an operation's quick
// overload: anything else falls through to the overload that matches arguments by name and says
// what is wrong with them.
struct PlainColour {
  std::uint8_t Value;
};

// Raises TypeError with "function: message".
[[noreturn]] void RaiseTypeError(const char* function, const std::string& message);

template <std::size_t N>
void Arguments<N>::Match(const py::args& args, const py::kwargs& kwargs, std::size_t optional) {
  if (args.size() > N)
    RaiseTypeError(function_, "takes " + std::to_string(N) + " arguments, " +
                                  std::to_string(args.size()) + " given");
  for (std::size_t i = 0; i < args.size(); ++i)
    values_[i] = args[i];
  for (const auto& [key, value] : kwargs) {
    const std::string name = py::str(key);
    std::size_t i = 0;
    while (i < N && name != names_[i])
      ++i;
    if (i == N) RaiseTypeError(function_, "no argument is called '" + name + "'");
    if (values_[i]) RaiseTypeError(function_, name + " is given twice");
    values_[i] = value;
  }
  for (std::size_t i = 0; i + optional < N; ++i)
    if (!values_[i]) RaiseTypeError(function_, std::string(names_[i]) + " is missing");
}

} // namespace quavenor_python

namespace pybind11::detail {

template <> struct type_caster<quavenor_python::PlainColour> {
  PYBIND11_TYPE_CASTER(quavenor_python::PlainColour, const_name("int"));
  bool load(handle source, bool) {
    if (!PyLong_CheckExact(source.ptr())) return false;
    int overflow = 0;
    const long v = PyLong_AsLongAndOverflow(source.ptr(), &overflow);
    if (overflow != 0 || v < 0 || v > 255) return false;
    value.Value = std::uint8_t(v);
    return true;
  }
};

} // namespace pybind11::detail
