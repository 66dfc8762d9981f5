// quavenor-render: the program's start-up and "Draw" presses with no display; the picture as PNG.
#include <string>
#include <vector>

#include "construction/render_run.h"

int main(int argc, char** argv) {
  tools::EndWhenMemoryRunsOut("quavenor-render");
  return tools::RunRenderTool({.Name = "quavenor-render", .Command = "quavenor-render"},
                              std::vector<std::string>(argv + 1, argv + argc));
}
