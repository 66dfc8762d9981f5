// A target that fails on purpose for inputs starting with "fail": the fuzz runner's own test
// checks that such a finding fails the run and leaves a reproducer to replay.
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 4 && std::memcmp(data, "fail", 4) == 0) std::abort();
  return 0;
}
