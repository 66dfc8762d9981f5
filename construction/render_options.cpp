/*
 * Turns the arguments after the program's name into a RenderOptions, or throws rtl::Exception with
 * the one line the user is to read, and builds the usage and version texts. Both public parsers go
 * through ParseOptions, whose flag decides which options exist. It walks the arguments once,
 * letting TakeValue consume an option's value and ParseWholeNumber check the numbers. The checks
 * that need the whole line, on the file name and its extension, come after the walk.
 */
#include "construction/render_options.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "platform/rtl/sysutils.h"

namespace tools {

namespace {
// A whole number from least to most, written in decimal digits only. Leading zeros change
// nothing, however many there are: "8", "08" and "00008" are the same number.
int ParseWholeNumber(const std::string& option, const std::string& text, int least, int most) {
  const std::string range = option + " takes a whole number from " + std::to_string(least) +
                            " to " + std::to_string(most) + ", not ";
  // Empty text needs its own test, because a search in it finds no wrong character. A sign counts
  // as one, so "-1" and "+1" are refused here.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    throw rtl::Exception(range + "\"" + rtl::Printable(text) + "\"");
  // Text of zeros alone has no first nonzero digit, so the minimum keeps its last zero: "000"
  // becomes "0", and "00008" becomes "8".
  const std::size_t first = std::min(text.find_first_not_of('0'), text.size() - 1);
  const std::string digits = text.substr(first);
  // Comparing lengths before std::stoi keeps a long number from overflowing int: with most at
  // 1000, five digits are refused here, and 9999 is the largest that reaches the conversion.
  if (digits.size() > std::to_string(most).size()) throw rtl::Exception(range + digits);
  const int n = std::stoi(digits);
  if (n < least || n > most) throw rtl::Exception(range + digits);
  return n;
}

// The picture format that a file name's extension promises, when it is not PNG: PNG data under
// such a name would open as a broken picture, or not at all.
std::optional<std::string> OtherPictureFormat(const std::string& file) {
  static constexpr struct {
    const char* extensions; // each followed by a space
    const char* format;
  } kFormats[] = {
      {"jpg jpeg jpe jfif ", "JPEG"},
      {"gif ", "GIF"},
      {"bmp dib ", "BMP"},
      {"tif tiff ", "TIFF"},
      {"webp ", "WebP"},
      {"svg svgz ", "SVG"},
      {"ico cur ", "icon"},
      {"avif ", "AVIF"},
      {"heic heif ", "HEIF"},
      {"jxl ", "JPEG XL"},
      {"pdf ", "PDF"},
      {"eps ps ", "PostScript"},
      {"ppm pgm pbm pnm ", "Netpbm"},
      {"tga ", "TGA"},
      {"xpm xbm ", "X bitmap"},
  };
  const std::size_t dot = file.rfind('.');
  // A slash after the last dot means that the dot belongs to a directory, as in "out.d/plot", so
  // the name has no extension.
  if (dot == std::string::npos || file.find('/', dot) != std::string::npos) return std::nullopt;
  std::string extension = file.substr(dot + 1) + " ";
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  for (const auto& f : kFormats)
    for (std::string_view list = f.extensions; !list.empty();) {
      // The slice keeps its space, as extension does, so only a whole word matches. The last word
      // of a list needs its space too: without it, end would be 0 and the loop would never move
      // on.
      const std::size_t end = list.find(' ') + 1;
      if (list.substr(0, end) == extension) return f.format;
      list.remove_prefix(end);
    }
  return std::nullopt;
}
} // namespace

namespace {
// The options of a picture, or of a record (no --scale, no --version, any file name).
RenderOptions ParseOptions(const std::vector<std::string>& args, bool record) {
  RenderOptions options;
  options.Record = record;
  bool haveFile = false;
  bool optionsEnded = false; // after "--", every argument is the file's name
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string value;
    // A lone "-" is not an option but the file name for standard output, hence the size test.
    if (!optionsEnded && a.size() > 1 && a[0] == '-') {
      if (a == "--") {
        optionsEnded = true;
      } else if (a == "--help" || a == "-h") {
        options.Help = true;
      } else if (a == "--version" && !record) {
        options.Version = true;
      } else if (TakeValue(args, i, "--presses", value)) {
        options.Presses = ParseWholeNumber("--presses", value, 0, kMostPresses);
      } else if (!record && TakeValue(args, i, "--scale", value)) {
        options.Scale = ParseWholeNumber("--scale", value, 1, kLargestScale);
      } else if (record && TakeValue(args, i, "--picture", options.Picture, "a file name")) {
        if (options.Picture.empty()) throw rtl::Exception("the picture's file name is empty");
      } else {
        throw rtl::Exception("unknown option \"" + rtl::Printable(a) + "\" (see --help)");
      }
    } else if (haveFile) {
      throw rtl::Exception("only one output file may be given");
    } else if (a.empty()) {
      throw rtl::Exception("the output file name is empty");
    } else {
      options.File = a;
      haveFile = true;
    }
  }
  if (!options.Help && !options.Version && !haveFile)
    throw rtl::Exception("no output file given (see --help)");
  if (record) return options;
  if (const std::optional<std::string> format = OtherPictureFormat(options.File))
    throw rtl::Exception("\"" + rtl::Printable(options.File) + "\" ends in " +
                         rtl::Printable(options.File.substr(options.File.rfind('.'))) + ", for " +
                         *format + " pictures, but the picture is PNG: give a name ending in .png");
  return options;
}
} // namespace

bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name,
               std::string& value, const std::string& what) {
  const std::string& a = args[i];
  if (a == name) {
    // The next argument is taken whatever it looks like: "--presses --scale" yields "--scale" as
    // the value, which ParseWholeNumber then refuses. Moving i here keeps the caller's loop from
    // reading the value as a file name.
    if (i + 1 >= args.size()) throw rtl::Exception(name + " needs " + what);
    value = args[++i];
    return true;
  }
  // Searching back from position 0 makes rfind a test of the prefix alone. "--presses=5" gives
  // "5", and "--presses=" gives an empty value for the caller to judge.
  if (a.rfind(name + "=", 0) == 0) {
    value = a.substr(name.size() + 1);
    return true;
  }
  return false;
}

RenderOptions ParseRenderOptions(const std::vector<std::string>& args) {
  return ParseOptions(args, false);
}

RenderOptions ParseRecordOptions(const std::vector<std::string>& args) {
  return ParseOptions(args, true);
}

// The default and the limit are written out in the text, so a change to kMostPresses or to the
// default of Presses must be repeated here and in RenderUsage.
std::string RecordUsage(const std::string& command) {
  return "Usage: " + command + " [--presses N] [--picture FILE.png] [--] FILE.json\n" + "       " +
         command +
         " --help\n"
         "Starts the program without a display, presses \"Draw\" N times (default 1, 0 to\n"
         "1000) and writes the record of what the presses drew, as JSON, to FILE.json (- for\n"
         "standard output); with --picture, also the picture they drew, as PNG.\n";
}

std::string RenderUsage(const std::string& command) {
  return "Usage: " + command + " [--presses N] [--scale S] [--] FILE.png\n" + "       " + command +
         " --help | --version\n"
         "Starts Quavenor without a display, presses \"Draw\" N times (default 1, 0 to 1000)\n"
         "and writes the plot window's 500 x 500 picture to FILE.png (- for standard\n"
         "output), each pixel enlarged to an S x S square (default 1, 1 to 8).\n";
}

std::string RenderVersion(const std::string& name) {
  return name == "quavenor-render" ? name + " " + QUAVENOR_VERSION
                                   : name + " (Quavenor " + QUAVENOR_VERSION + ")";
}

} // namespace tools
