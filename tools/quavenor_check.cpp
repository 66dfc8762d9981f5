// quavenor-check: whether an answer to an exercise is right and, if not, what is wrong.
#include <string>
#include <vector>

#include "construction/check_run.h"
#include "tools/answer_run.h"

int main(int argc, char** argv) {
  return tools::RunCheckTool({.Name = "quavenor-check", .Command = "quavenor-check"},
                             std::vector<std::string>(argv + (argc > 0), argv + argc),
                             tools::ReadAnswer);
}
