/*
 * Turns the picture tool's arguments into RenderOptions in one pass from left to right, or throws
 * rtl::Exception with a message for the user. Rejected text that may hold odd bytes goes through
 * Printable first.
 */
#include "tools/render_options.h"

#include "platform/rtl/sysutils.h"

namespace tools {

// A newline comes out as \x0A, which keeps a message on one line. The unsigned type keeps c >> 4
// within the table for bytes from 0x80 up.
std::string Printable(const std::string& arg) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : arg) {
    if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

namespace {
int ParsePresses(const std::string& text) {
  // Signs and spaces are refused, and four digits at most cannot overflow stoi; "0007" passes as
  // 7.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
    throw rtl::Exception("--presses takes a whole number from 0 to " +
                         std::to_string(kMostPresses) + ", not \"" + Printable(text) + "\"");
  const int n = std::stoi(text);
  if (n > kMostPresses)
    throw rtl::Exception("--presses takes a whole number from 0 to " +
                         std::to_string(kMostPresses) + ", not " + text);
  return n;
}
} // namespace

RenderOptions ParseRenderOptions(const std::vector<std::string>& args) {
  RenderOptions options;
  bool haveFile = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      options.Help = true;
    } else if (a == "--presses") {
      if (i + 1 >= args.size()) throw rtl::Exception("--presses needs a number");
      // Steps over the number so that the loop does not take it for the file name. A repeated
      // option overrides the earlier one.
      options.Presses = ParsePresses(args[++i]);
    } else if (a.rfind("--presses=", 0) == 0) {
      options.Presses = ParsePresses(a.substr(10));
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is not an option and falls through to be the file name.
      throw rtl::Exception("unknown option \"" + Printable(a) + "\" (see --help)");
    } else if (haveFile) {
      throw rtl::Exception("only one output file may be given");
    } else if (a.empty()) {
      throw rtl::Exception("the output file name is empty");
    } else {
      options.File = a;
      haveFile = true;
    }
  }
  // Help needs no file, but a bad argument beside it still throws above.
  if (!options.Help && !haveFile) throw rtl::Exception("no output file given (see --help)");
  return options;
}

const char* RenderUsage() {
  return "Usage: quavenor-render [--presses N] FILE.png\n"
         "Starts Quavenor without a display, presses \"Draw\" N times (default 1, 0 to 1000)\n"
         "and writes the plot window's 500 x 500 picture to FILE.png (- for standard output).\n";
}

} // namespace tools
