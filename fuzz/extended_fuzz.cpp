// The software extended format against the x87 unit on the fuzzer's operands: one operation
// and two ten-byte values per input; any difference in bits or in the error raised aborts.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_input.h"
#include "tests/support/extended_differential.h"

namespace {

// The fuzzer's bytes as a valid encoding: the integer bit follows the exponent.
rtl::ExtendedBits Operand(FuzzInput& in) {
  rtl::ExtendedBits bits{in.Raw<std::uint16_t>(), in.Raw<std::uint64_t>()};
  const std::uint64_t integerBit = std::uint64_t{1} << 63;
  if ((bits.signExponent & 0x7FFF) == 0)
    bits.significand &= ~integerBit;
  else
    bits.significand |= integerBit;
  return bits;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  while (!in.Empty()) {
    const auto op =
        static_cast<differential::Op>(in.Choice(static_cast<int>(differential::Op::Count)));
    const rtl::ExtendedBits a = Operand(in), b = Operand(in);
    const auto soft = differential::Run<rtl::SoftExtended>(op, a, b);
    const auto hardware = differential::Run<rtl::HardwareExtended>(op, a, b);
    if (soft == hardware) continue;
    std::fprintf(stderr, "%s %s %s: software %s, hardware %s\n",
                 differential::Describe({"", a}).c_str(), differential::OpName(op),
                 differential::Describe({"", b}).c_str(), differential::Describe(soft).c_str(),
                 differential::Describe(hardware).c_str());
    std::abort();
  }
  return 0;
}
