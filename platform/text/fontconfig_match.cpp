#include "platform/text/fontconfig_match.h"

#include <dlfcn.h>

#include <fontconfig/fontconfig.h>

#include "platform/rtl/sysutils.h"

namespace text {

namespace {

// The few fontconfig calls a match needs. The library is loaded at the first match only: the
// described faces are opened by path, and a run that draws in them alone (every run of the
// picture tool) does not pay for loading fontconfig and its XML parser.
struct Fontconfig {
  decltype(&FcPatternCreate) PatternCreate;
  decltype(&FcPatternAddString) PatternAddString;
  decltype(&FcPatternAddBool) PatternAddBool;
  decltype(&FcConfigSubstitute) ConfigSubstitute;
  decltype(&FcDefaultSubstitute) DefaultSubstitute;
  decltype(&FcFontMatch) FontMatch;
  decltype(&FcPatternGetString) PatternGetString;
  decltype(&FcPatternGetInteger) PatternGetInteger;
  decltype(&FcPatternDestroy) PatternDestroy;
};

[[noreturn]] void CannotLoad(const std::string& name, const char* why) {
  throw rtl::Exception("No installed font can stand in for \"" + name +
                       "\": fontconfig cannot be loaded (" + (why ? why : "unknown reason") +
                       "); install the package libfontconfig1");
}

template <typename Call>
void Bind(void* library, const char* symbol, Call& call, const std::string& name) {
  call = reinterpret_cast<Call>(dlsym(library, symbol));
  if (!call) CannotLoad(name, dlerror());
}

const Fontconfig& Load(const std::string& name) {
  // A failed load throws before the static is set, so the next match tries again.
  static const Fontconfig calls = [&name] {
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!library) CannotLoad(name, dlerror());
    Fontconfig c{};
    Bind(library, "FcPatternCreate", c.PatternCreate, name);
    Bind(library, "FcPatternAddString", c.PatternAddString, name);
    Bind(library, "FcPatternAddBool", c.PatternAddBool, name);
    Bind(library, "FcConfigSubstitute", c.ConfigSubstitute, name);
    Bind(library, "FcDefaultSubstitute", c.DefaultSubstitute, name);
    Bind(library, "FcFontMatch", c.FontMatch, name);
    Bind(library, "FcPatternGetString", c.PatternGetString, name);
    Bind(library, "FcPatternGetInteger", c.PatternGetInteger, name);
    Bind(library, "FcPatternDestroy", c.PatternDestroy, name);
    return c;
  }();
  return calls;
}

} // namespace

std::pair<std::string, int> MatchFont(const std::string& name) {
  const Fontconfig& fc = Load(name);
  FcPattern* pattern = fc.PatternCreate();
  fc.PatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  fc.PatternAddBool(pattern, FC_SCALABLE, FcTrue);
  fc.ConfigSubstitute(nullptr, pattern, FcMatchPattern);
  fc.DefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = fc.FontMatch(nullptr, pattern, &result);
  fc.PatternDestroy(pattern);
  std::pair<std::string, int> found{"", 0};
  FcChar8* file = nullptr;
  if (match && fc.PatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found.first = reinterpret_cast<const char*>(file);
    fc.PatternGetInteger(match, FC_INDEX, 0, &found.second);
  }
  if (match) fc.PatternDestroy(match);
  if (found.first.empty())
    throw rtl::Exception("No installed font can stand in for \"" + name +
                         "\" (fontconfig found none)");
  return found;
}

} // namespace text
