// The parts of the module quavenor, each adding its names.
#pragma once

#include <pybind11/pybind11.h>

namespace quavenor_python {

namespace py = pybind11;

// EMathError and one class for each floating-point error, with the library's messages; the
// library's other errors become ValueError.
void RegisterErrors(py::module_& m);
// TPoint3 and TMatrix3.
void RegisterValues(py::module_& m);
// TDraw2D with every plotting operation, its canvas's pen and its picture.
void RegisterDraw2D(py::module_& m);
// run and demonstration.
void RegisterRuns(py::module_& m);

} // namespace quavenor_python
