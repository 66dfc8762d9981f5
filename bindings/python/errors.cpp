/*
 * Four Python exception classes are made here, and a translator raises the matching one when a C++
 * library error leaves a bound call. Other library errors come out as ValueError.
 */
#include <exception>

#include "bindings/python/registration.h"
#include "platform/rtl/sysutils.h"

namespace quavenor_python {

void RegisterErrors(py::module_& m) {
  // Module-lifetime classes, as pybind11's own exceptions are.
  static py::exception<rtl::EMathError> mathError(m, "EMathError", PyExc_ArithmeticError);
  // Derived from mathError, which must therefore exist first: in Python, "except EMathError" also
  // catches these three.
  static py::exception<rtl::EInvalidOp> invalidOp(m, "EInvalidOp", mathError);
  static py::exception<rtl::EZeroDivide> zeroDivide(m, "EZeroDivide", mathError);
  static py::exception<rtl::EOverflow> overflow(m, "EOverflow", mathError);
  mathError.attr("__doc__") = "A floating-point error of the plotting operations' arithmetic.";
  invalidOp.attr("__doc__") =
      "\"Invalid floating point operation\": a NaN or infinity where a number is "
      "computed, or a pixel position outside the 32-bit range.";
  zeroDivide.attr("__doc__") =
      "\"Floating point division by zero\": a world window of no width or height.";
  overflow.attr("__doc__") = "\"Floating point overflow\": a result too large for a Double.";
  // The lambda captures nothing, as pybind11 takes a plain function pointer here; static locals
  // need no capture.
  py::register_exception_translator([](std::exception_ptr error) {
    try {
      // Handlers are tried from the top, so the general classes stand last. An exception that none
      // of them matches leaves the lambda, and pybind11 passes it to another translator.
      if (error) std::rethrow_exception(error);
    } catch (const rtl::EInvalidOp& e) {
      invalidOp(e.what());
    } catch (const rtl::EZeroDivide& e) {
      zeroDivide(e.what());
    } catch (const rtl::EOverflow& e) {
      overflow(e.what());
    } catch (const rtl::EMathError& e) {
      mathError(e.what());
    } catch (const rtl::Exception& e) {
      PyErr_SetString(PyExc_ValueError, e.what());
    }
  });
}

} // namespace quavenor_python
