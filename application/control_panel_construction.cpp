// The control window's "Draw" handler: the construction on the plot window, then what a screen
// reader says of it.
#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <typeinfo>

#include "application/construction.h"
#include "application/control_panel.h"
#include "application/plot_description.h"

namespace application {

namespace {
TConstructionProc construction = Demonstration;

// The type of the exception being handled, as a reader writes it: "an int", "a Point".
std::string ThrownType() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  if (!type) return "an exception";
  int status = 0;
  char* readable = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type->name();
  std::free(readable);
  const bool vowel = !name.empty() && std::string("aeiouAEIOU").find(name[0]) != std::string::npos;
  return (vowel ? "an " : "a ") + name;
}
} // namespace

void SetConstruction(TConstructionProc c) {
  construction = c;
}

TConstructionProc CurrentConstruction() {
  return construction;
}

void TControl_Panel::Construction(TObject*) {
  try {
    construction(*plotting::Draw2D);
  } catch (const rtl::Exception&) {
    throw;
  } catch (const std::exception& e) {
    // A program's own construction may fail in its own code (a vector's at, a string's
    // conversion); it is reported in the error box like a floating-point error, not by ending
    // the program. So is anything else it throws.
    throw rtl::Exception(e.what());
  } catch (const std::string& text) {
    throw rtl::Exception(text);
  } catch (const char* text) {
    throw rtl::Exception(text ? text : "");
  } catch (...) {
    throw rtl::Exception("The construction threw " + ThrownType());
  }
  UpdatePlotDescription(true);
}

} // namespace application
