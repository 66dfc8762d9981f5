#include "bindings/python/arguments.h"

#include <limits>

namespace quavenor_python {

namespace {

std::string TypeName(py::handle value) {
  return Py_TYPE(value.ptr())->tp_name;
}

[[noreturn]] void RaiseValueError(const char* function, const char* name,
                                  const std::string& message) {
  throw py::value_error(std::string(function) + ": " + name + " " + message);
}

[[noreturn]] void RaiseWrongType(const char* function, const char* name, const char* wanted,
                                 py::handle value) {
  RaiseTypeError(function, std::string(name) + " must be " + wanted + ", not " + TypeName(value));
}

// bool is an int to Python, but a truth value where a number is wanted is a mistake; so is
// numpy's bool_, which is no int but reads as one.
bool IsTruthValue(py::handle value) {
  const std::string type = TypeName(value);
  return PyBool_Check(value.ptr()) || type == "numpy.bool_" || type == "numpy.bool";
}

// An array with one or more axes (numpy's, and others that say their number of axes): not a
// number, even when it holds one. An array of no axes is a number, as numpy's scalars are.
bool IsArray(py::handle value) {
  if (!PyObject_HasAttrString(value.ptr(), "ndim")) return false;
  const py::object ndim =
      py::reinterpret_steal<py::object>(PyObject_GetAttrString(value.ptr(), "ndim"));
  if (!ndim) {
    PyErr_Clear();
    return false;
  }
  return !PyLong_Check(ndim.ptr()) || PyLong_AsLong(ndim.ptr()) != 0;
}

bool IsInteger(py::handle value) {
  if (!PyIndex_Check(value.ptr()) || IsTruthValue(value) || IsArray(value)) return false;
  // A number that says it is an integer but is not one (numpy's array of a float) is none.
  const py::object index = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
  if (!index) PyErr_Clear();
  return bool(index);
}

// A Python integer of any size, or nothing when it does not fit in 64 bits.
bool ToLongLong(py::handle value, long long& out) {
  // PyNumber_Index returns a new reference, which the steal leaves to index to release. It may run
  // the value's own __index__, so a null result carries that method's error.
  py::object index = py::reinterpret_steal<py::object>(PyNumber_Index(value.ptr()));
  if (!index) throw py::error_already_set();
  int overflow = 0;
  out = PyLong_AsLongLongAndOverflow(index.ptr(), &overflow);
  // -1 is both a real value and the mark of an error, so only a pending exception tells them
  // apart. A number beyond 64 bits sets overflow and raises nothing; out is then -1 and must not
  // be used.
  if (out == -1 && PyErr_Occurred()) throw py::error_already_set();
  return overflow == 0;
}

} // namespace

void RaiseTypeError(const char* function, const std::string& message) {
  throw py::type_error(std::string(function) + ": " + message);
}

double ToNumber(py::handle value, const char* function, const char* name) {
  PyObject* o = value.ptr();
  if (PyFloat_Check(o)) return PyFloat_AS_DOUBLE(o);
  if (IsTruthValue(value) || IsArray(value)) RaiseWrongType(function, name, "a number", value);
  PyNumberMethods* number = Py_TYPE(o)->tp_as_number;
  // Integers, and numbers of other kinds that say their float value (numpy's, fractions);
  // a text is not a number, though float() reads one.
  const bool integer = IsInteger(value);
  if (!integer && !(number && number->nb_float)) RaiseWrongType(function, name, "a number", value);
  double d;
  if (integer) {
    const py::object index = py::reinterpret_steal<py::object>(PyNumber_Index(o));
    if (!index) throw py::error_already_set();
    d = PyLong_AsDouble(index.ptr());
  } else {
    d = PyFloat_AsDouble(o);
  }
  if (d == -1.0 && PyErr_Occurred()) {
    if (!PyErr_ExceptionMatches(PyExc_OverflowError)) throw py::error_already_set();
    PyErr_Clear();
    RaiseValueError(function, name, "is too large for a Double");
  }
  return d;
}

std::uint8_t ToColour(py::handle value, const char* function, const char* name) {
  if (!IsInteger(value)) RaiseWrongType(function, name, "an integer from 0 to 255", value);
  long long v = 0;
  // The range is looked at only when v holds the whole number: 2**70 is refused for not fitting,
  // 256 for its range, and the cast below cannot wrap.
  if (!ToLongLong(value, v) || v < 0 || v > 255)
    RaiseValueError(function, name, "must be from 0 to 255, not " + std::string(py::str(value)));
  return std::uint8_t(v);
}

std::int32_t ToInteger(py::handle value, const char* function, const char* name) {
  if (!IsInteger(value)) RaiseWrongType(function, name, "an integer", value);
  long long v = 0;
  if (!ToLongLong(value, v) || v < std::numeric_limits<std::int32_t>::min() ||
      v > std::numeric_limits<std::int32_t>::max())
    RaiseValueError(function, name, "must be a 32-bit integer, not " + std::string(py::str(value)));
  return std::int32_t(v);
}

plotting::TPoint3 ToPoint(py::handle value, const char* function, const char* name) {
  if (py::isinstance<plotting::TPoint3>(value)) return value.cast<const plotting::TPoint3&>();
  if (!PyTuple_Check(value.ptr()) && !PyList_Check(value.ptr()))
    RaiseWrongType(function, name, "a TPoint3 or three numbers (x, y, w)", value);
  const py::sequence s = py::reinterpret_borrow<py::sequence>(value);
  if (s.size() != 3)
    RaiseValueError(function, name,
                    "must hold three numbers (x, y, w), not " + std::to_string(s.size()));
  // Errors name the parts as P.x, P.y and P.w. The braces below convert them in that order, so the
  // first wrong one is reported.
  const std::string part = std::string(name) + ".";
  return {ToNumber(s[0], function, (part + "x").c_str()),
          ToNumber(s[1], function, (part + "y").c_str()),
          ToNumber(s[2], function, (part + "w").c_str())};
}

plotting::TMatrix3 ToMatrix(py::handle value, const char* function, const char* name) {
  if (py::isinstance<plotting::TMatrix3>(value)) return value.cast<const plotting::TMatrix3&>();
  if (!PyTuple_Check(value.ptr()) && !PyList_Check(value.ptr()))
    RaiseWrongType(function, name, "a TMatrix3 or three rows of three numbers", value);
  const py::sequence rows = py::reinterpret_borrow<py::sequence>(value);
  if (rows.size() != 3)
    RaiseValueError(function, name, "must have three rows, not " + std::to_string(rows.size()));
  plotting::TMatrix3 m{};
  for (std::size_t r = 0; r < 3; ++r) {
    // For an argument M, the third cell of the second row is M[1][2] in a message, counted from 0
    // as in Python.
    const std::string rowName = std::string(name) + "[" + std::to_string(r) + "]";
    const py::handle row = rows[r];
    if (!PyTuple_Check(row.ptr()) && !PyList_Check(row.ptr()))
      RaiseWrongType(function, rowName.c_str(), "a row of three numbers", row);
    const py::sequence cells = py::reinterpret_borrow<py::sequence>(row);
    if (cells.size() != 3)
      RaiseValueError(function, rowName.c_str(),
                      "must hold three numbers, not " + std::to_string(cells.size()));
    for (std::size_t c = 0; c < 3; ++c)
      m.M[r][c] = ToNumber(cells[c], function, (rowName + "[" + std::to_string(c) + "]").c_str());
  }
  return m;
}

std::string PathOf(py::handle value, const char* function) {
  const auto path = py::reinterpret_steal<py::object>(PyOS_FSPath(value.ptr()));
  if (!path) {
    PyErr_Clear();
    RaiseTypeError(function, std::string("path must be a str, bytes or os.PathLike, not ") +
                                 Py_TYPE(value.ptr())->tp_name);
  }
  const auto bytes = PyBytes_Check(path.ptr())
                         ? path
                         : py::reinterpret_steal<py::object>(PyUnicode_EncodeFSDefault(path.ptr()));
  if (!bytes) throw py::error_already_set();
  std::string text(PyBytes_AS_STRING(bytes.ptr()), std::size_t(PyBytes_GET_SIZE(bytes.ptr())));
  // The system would read the name only up to a NUL: another file than the one named.
  if (text.find('\0') != std::string::npos)
    throw py::value_error(std::string(function) + ": path contains a NUL character");
  return text;
}

std::string ToText(py::handle value, const char* function, const char* name) {
  if (!PyUnicode_Check(value.ptr())) RaiseWrongType(function, name, "a str", value);
  Py_ssize_t size = 0;
  // The buffer belongs to the str object, so the text is copied out below, with its size, so that
  // a NUL inside does not cut it short.
  const char* utf8 = PyUnicode_AsUTF8AndSize(value.ptr(), &size);
  if (!utf8) { // a lone surrogate has no UTF-8
    PyErr_Clear();
    RaiseValueError(function, name, "is not valid Unicode text");
  }
  return std::string(utf8, std::size_t(size));
}

} // namespace quavenor_python
