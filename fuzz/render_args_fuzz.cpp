// quavenor-render's argument handling: any argument list either yields sensible options or one
// clear one-line error, never a crash.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "construction/render_options.h"
#include "platform/rtl/sysutils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += char(data[i]);
  }
  try {
    const tools::RenderOptions o = tools::ParseRenderOptions(args);
    if (o.Presses < 0 || o.Presses > tools::kMostPresses) std::abort();
    if (o.Scale < 1 || o.Scale > tools::kLargestScale) std::abort();
    if (!o.Help && !o.Version && o.File.empty()) std::abort();
  } catch (const rtl::Exception& e) {
    if (e.Message.empty() || e.Message.find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
