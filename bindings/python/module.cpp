// The Python module quavenor: Quavenor's plot window and its operations under the same names,
// drawing the same pixels as the C++ constructions.
#include "bindings/python/registration.h"

PYBIND11_MODULE(quavenor, m) {
  namespace qp = quavenor_python;
  namespace py = pybind11;
  // Each docstring starts with the call as Python writes it.
  py::options options;
  options.disable_function_signatures();
  m.doc() = "Constructions of plane geometry on Quavenor's plot window, pixel for pixel as the "
            "C++ program draws them.\n\nD = quavenor.TDraw2D() is a new 500 x 500 white plot; "
            "quavenor.run(construction) calls\nconstruction(D) on one; a notebook shows a plot "
            "inline.";
  qp::RegisterErrors(m);
  qp::RegisterValues(m);
  qp::RegisterDraw2D(m);
  qp::RegisterRuns(m);
}
