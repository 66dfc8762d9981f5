/*
 * Runs a construction, either a Python callable or the built-in demonstration, on a new plot as
 * many times as asked. The presses of one call share that plot, so each sees what the earlier ones
 * left. Arguments are converted before the plot is made, so a bad one is refused before anything
 * is drawn. run and demonstration return the plot, while record attaches a TDrawRecord during the
 * presses and returns it as JSON.
 */
#include <array>
#include <memory>
#include <string>

#include "application/construction.h"
#include "bindings/python/arguments.h"
#include "bindings/python/plot.h"
#include "bindings/python/registration.h"
#include "construction/render_options.h"
#include "course/record_json.h"
#include "plotting/draw_record.h"

namespace quavenor_python {

namespace {

// The number of presses, as the picture tool takes it; 1 when not given.
int PressesOf(py::handle value, const char* function) {
  if (!value) return 1;
  const int presses = ToInteger(value, function, "presses");
  // Zero is allowed: the loops below then do nothing, and run returns a plot as it was made.
  if (presses < 0 || presses > tools::kMostPresses)
    throw py::value_error(std::string(function) + ": presses must be from 0 to " +
                          std::to_string(tools::kMostPresses) + ", not " + std::to_string(presses));
  return presses;
}

} // namespace

void RegisterRuns(py::module_& m) {
  m.def(
      "run",
      [](const py::args& a, const py::kwargs& k) {
        static constexpr std::array<const char*, 2> names{"construction", "presses"};
        const Arguments args("run", names, a, k, 1);
        const py::handle construction = args.Object(0);
        // Tested up front, so an object that cannot be called is refused even when presses is 0.
        if (!PyCallable_Check(construction.ptr()))
          RaiseTypeError("run", std::string("construction must be callable, not ") +
                                    Py_TYPE(construction.ptr())->tp_name);
        const int presses = PressesOf(args.Object(1), "run");
        // Cast once, outside the loop, so that every press receives the same Python object and the
        // caller gets that object back.
        const py::object plot = py::cast(std::make_shared<Plot>());
        for (int i = 0; i < presses; ++i)
          construction(plot);
        return plot;
      },
      "run(construction, presses=1) -> TDraw2D\n\nA new plot with construction(D) called on it "
      "presses times (0 to 1000), as each press\nof \"Draw\" calls it on the plot window, which "
      "keeps its state between presses. An error\nraised by the construction passes to the "
      "caller.");
  m.def(
      "record",
      [](const py::args& a, const py::kwargs& k) {
        // With two optional names, Match requires slot i only while i + 2 < 3, so construction
        // alone must be given.
        static constexpr std::array<const char*, 3> names{"construction", "presses", "picture"};
        const Arguments args("record", names, a, k, 2);
        const py::handle construction = args.Object(0);
        if (!PyCallable_Check(construction.ptr()))
          RaiseTypeError("record", std::string("construction must be callable, not ") +
                                       Py_TYPE(construction.ptr())->tp_name);
        const int presses = PressesOf(args.Object(1), "record");
        // The path is converted before the construction runs, so a wrong type is reported without
        // waiting for the drawing.
        const std::string picture = args.Object(2) ? PathOf(args.Object(2), "record") : "";
        const auto plot = std::make_shared<Plot>();
        plotting::TDrawRecord record;
        plot->Draw2D().Record = &record;
        const py::object drawn = py::cast(plot);
        try {
          for (int i = 0; i < presses; ++i)
            construction(drawn);
        } catch (...) {
          // The record is a local of this lambda, but the construction may have stored D somewhere
          // that outlives the call. The plot's pointer to the record is therefore cleared on both
          // ways out, here and after the loop, or later drawing would write through a dangling
          // pointer. The bare throw passes the construction's own error on unchanged.
          plot->Draw2D().Record = nullptr;
          throw;
        }
        plot->Draw2D().Record = nullptr;
        if (!picture.empty()) {
          try {
            plot->Save(picture, 1);
          } catch (const rtl::Exception& e) {
            PyErr_SetString(PyExc_OSError, e.what());
            throw py::error_already_set();
          }
        }
        return course::RecordJson(record);
      },
      "record(construction, presses=1, picture=None) -> str\n\nThe record of what "
      "construction(D) draws on a new plot, called presses times (0\nto 1000), as JSON: what a "
      "construction's program writes with --record, which\nquavenor-check reads; with a "
      "picture path, the picture drawn is also saved there as PNG.\nAn error raised by the "
      "construction passes to the caller.");
  m.def(
      "demonstration",
      [](const py::args& a, const py::kwargs& k) {
        static constexpr std::array<const char*, 1> names{"presses"};
        const Arguments args("demonstration", names, a, k, 1);
        const int presses = PressesOf(args.Object(0), "demonstration");
        const auto plot = std::make_shared<Plot>();
        for (int i = 0; i < presses; ++i)
          application::Demonstration(plot->Draw2D());
        return plot;
      },
      "demonstration(presses=1) -> TDraw2D\n\nThe demonstration scene after presses presses of "
      "\"Draw\" (0 to 1000): the red axes, the\nblack triangle and its images under five "
      "isometries, the picture of quavenor-render --presses N.");
}

} // namespace quavenor_python
