/*
 * Gives Python the plotting types TPoint3 and TMatrix3 as plain values that can be built,
 * compared, printed, copied and pickled. RegisterValues does the binding, and the helpers above it
 * turn numbers, rows and whole matrices into Python objects. Input from Python passes through
 * Arguments, ToNumber, ToInteger or ToMatrix, each told the type's name. A point can be changed
 * through its three properties, while a matrix gets only readers here.
 */
#include <array>
#include <string>

#include "bindings/python/arguments.h"
#include "bindings/python/registration.h"

namespace quavenor_python {

namespace {

using plotting::TMatrix3;
using plotting::TPoint3;

// Python's repr of a float gives the shortest digits that read back as the same Double: 0.1 stays
// 0.1, and 1 becomes 1.0.
std::string Number(double v) {
  return py::repr(py::float_(v));
}

// r must be 0 to 2: it is not checked here, so callers bring it into range first.
py::tuple Row(const TMatrix3& m, std::size_t r) {
  return py::make_tuple(m.M[r][0], m.M[r][1], m.M[r][2]);
}

py::tuple Rows(const TMatrix3& m) {
  return py::make_tuple(Row(m, 0), Row(m, 1), Row(m, 2));
}

// Compared as the Doubles are: -0.0 equals 0.0, and a NaN equals nothing.
bool Equal(const TMatrix3& a, const TMatrix3& b) {
  for (std::size_t r = 0; r < 3; ++r)
    for (std::size_t c = 0; c < 3; ++c)
      if (!(a.M[r][c] == b.M[r][c])) return false;
  return true;
}

// The setter keeps the pointer name, not a copy of its text, so the text must live as long as the
// module: pass a string literal, as RegisterValues does.
void AddCoordinate(py::class_<TPoint3>& point, const char* name, double TPoint3::*field,
                   const char* doc) {
  point.def_property(
      name, [field](const TPoint3& p) { return p.*field; },
      [field, name](TPoint3& p, py::handle v) { p.*field = ToNumber(v, "TPoint3", name); }, doc);
}

// What __eq__ answers for another type, so that Python asks the other side.
py::object NotImplemented() {
  // Py_NotImplemented is a shared object that is not ours; borrowing adds the reference that the
  // returned py::object later gives up.
  return py::reinterpret_borrow<py::object>(Py_NotImplemented);
}

} // namespace

void RegisterValues(py::module_& m) {
  py::class_<TPoint3> point(m, "TPoint3",
                            "A point of the plane in homogeneous coordinates: three Doubles x, y, "
                            "w, in that order.\nEvery point of a scene carries w = 1; drawing "
                            "reads x and y only. A TPoint3 also carries the shift\ngiven to "
                            "TranslationMatrix (its w is not read). Unpacks as x, y, w = P.");
  point.def(py::init([](const py::args& a, const py::kwargs& k) {
              static constexpr std::array<const char*, 3> names{"x", "y", "w"};
              const Arguments args("TPoint3", names, a, k);
              return TPoint3{args.Number(0), args.Number(1), args.Number(2)};
            }),
            "TPoint3(x, y, w)\n\nThe point (x, y) with the weight w, all numbers.");
  AddCoordinate(point, "x", &TPoint3::x, "First coordinate (world x).");
  AddCoordinate(point, "y", &TPoint3::y, "Second coordinate (world y).");
  AddCoordinate(point, "w", &TPoint3::w, "Homogeneous weight.");
  point.def("__iter__", [](const TPoint3& p) { return py::iter(py::make_tuple(p.x, p.y, p.w)); });
  point.def("__eq__", [](const TPoint3& p, const TPoint3& q) {
    return p.x == q.x && p.y == q.y && p.w == q.w;
  });
  // Overloads are tried in the order they are registered. This one accepts anything, so it must
  // stay after the typed comparison, or it would answer for two points as well.
  point.def("__eq__", [](const TPoint3&, py::handle) { return NotImplemented(); });
  point.def("__repr__", [](const TPoint3& p) {
    return "TPoint3(" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.w) + ")";
  });
  // Plain values: copied, deep-copied and pickled as their three numbers.
  point.def("__copy__", [](const TPoint3& p) { return p; });
  // The handle is the memo that copy.deepcopy passes; three Doubles refer to no other object, so
  // it is not needed.
  point.def("__deepcopy__", [](const TPoint3& p, py::handle) { return p; });
  point.def(py::pickle([](const TPoint3& p) { return py::make_tuple(p.x, p.y, p.w); },
                       [](const py::tuple& t) {
                         // Checked before the elements are read; without it a fourth number would
                         // be dropped silently.
                         if (t.size() != 3) throw py::value_error("TPoint3: a pickle of 3 numbers");
                         return TPoint3{ToNumber(t[0], "TPoint3", "x"),
                                        ToNumber(t[1], "TPoint3", "y"),
                                        ToNumber(t[2], "TPoint3", "w")};
                       }));

  py::class_<TMatrix3> matrix(
      m, "TMatrix3",
      "A 3 x 3 matrix of Doubles stored row by row. A point is a row vector and is transformed\n"
      "as point x matrix, so a translation sits in the bottom row. M[r][c] is row r, column c;\n"
      "M.rows and iteration give the rows as tuples.");
  matrix.def(py::init([](const py::args& a, const py::kwargs& k) {
               static constexpr std::array<const char*, 1> names{"rows"};
               const Arguments args("TMatrix3", names, a, k);
               return args.Matrix(0);
             }),
             "TMatrix3(rows)\n\nThe matrix of three rows of three numbers each, row 0 first: "
             "TMatrix3([[1, 0, 0], [0, 1, 0], [0, 0, 1]]).");
  matrix.def_property_readonly("rows", &Rows, "The three rows, each a tuple of three floats.");
  matrix.def("__getitem__", [](const TMatrix3& mx, py::handle r) {
    const std::int32_t row = ToInteger(r, "TMatrix3", "row");
    // Negative rows count from the end as in a Python list: -1 becomes row 2 and -3 row 0, while 3
    // and -4 raise IndexError.
    if (row < -3 || row > 2) throw py::index_error("TMatrix3: row " + std::to_string(row));
    return Row(mx, std::size_t(row < 0 ? row + 3 : row));
  });
  matrix.def("__len__", [](const TMatrix3&) { return 3; });
  matrix.def("__iter__", [](const TMatrix3& mx) { return py::iter(Rows(mx)); });
  matrix.def("__eq__", &Equal);
  matrix.def("__eq__", [](const TMatrix3&, py::handle) { return NotImplemented(); });
  matrix.def("__copy__", [](const TMatrix3& mx) { return mx; });
  matrix.def("__deepcopy__", [](const TMatrix3& mx, py::handle) { return mx; });
  // The pickled state is the same tuple of rows that M.rows gives, and ToMatrix builds the matrix
  // from it again.
  matrix.def(py::pickle([](const TMatrix3& mx) { return Rows(mx); },
                        [](const py::tuple& rows) { return ToMatrix(rows, "TMatrix3", "rows"); }));
  matrix.def("__repr__", [](const TMatrix3& mx) {
    std::string text = "TMatrix3([";
    for (std::size_t r = 0; r < 3; ++r)
      text += std::string(r ? ", " : "") + "[" + Number(mx.M[r][0]) + ", " + Number(mx.M[r][1]) +
              ", " + Number(mx.M[r][2]) + "]";
    return text + "])";
  });
}

} // namespace quavenor_python
