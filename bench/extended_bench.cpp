// What the extended formats cost: each operation in software and on the x87 unit, and Cos/Sin
// against the C library's cosl/sinl.
#include <cmath>

#include <benchmark/benchmark.h>

#include "platform/rtl/extended.h"

namespace {

// Operands of the demonstration's size: a scale, a coordinate and an offset.
template <class E> void BM_Add(benchmark::State& state) {
  // With 500 pixels for 18 units the scale is 27.78 pixels a unit, and 9.5 units down from the top
  // edge give the offset 263.89.
  E a(27.77777777777778), b(263.8888888888889);
  for (auto _ : state) {
    // Hides the operand's value from the compiler, which could otherwise work out the result once
    // and leave an empty loop to time.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(a + b);
  }
}
template <class E> void BM_Multiply(benchmark::State& state) {
  E a(27.77777777777778), b(-0.036533052709498408);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(a * b);
  }
}
template <class E> void BM_Divide(benchmark::State& state) {
  E a(500), b(712.87927027271402);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(a / b);
  }
}
template <class E> void BM_Less(benchmark::State& state) {
  E a(27.77777777777778), b(263.8888888888889);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(a < b);
  }
}
template <class E> void BM_ToDouble(benchmark::State& state) {
  // One third has no finite binary form, so its extended value has bits beyond a Double's and the
  // conversion must really round.
  E a = E(1) / E(3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    // The unqualified name is found through the operand's type, so one template serves both
    // formats.
    benchmark::DoNotOptimize(ToDouble(a));
  }
}
template <class E> void BM_Round(benchmark::State& state) {
  // The fraction makes the rounding count: 263.89 goes to 264, the pixel row of the x axis.
  E a(263.8888888888889);
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(Round(a));
  }
}
template <class E> void BM_FromDouble(benchmark::State& state) {
  // The operand stays a plain double outside the loop, because here the construction of E is
  // itself the operation timed.
  double d = 263.8888888888889;
  for (auto _ : state) {
    benchmark::DoNotOptimize(d);
    benchmark::DoNotOptimize(E(d));
  }
}

// Registers one benchmark for both formats under separate names, so their times can be compared.
// The last line has no semicolon; each use supplies it.
#define BOTH_FORMATS(bm)                                                                           \
  BENCHMARK_TEMPLATE(bm, rtl::SoftExtended);                                                       \
  BENCHMARK_TEMPLATE(bm, rtl::HardwareExtended)

BOTH_FORMATS(BM_Add);
BOTH_FORMATS(BM_Multiply);
BOTH_FORMATS(BM_Divide);
BOTH_FORMATS(BM_Less);
BOTH_FORMATS(BM_ToDouble);
BOTH_FORMATS(BM_Round);
BOTH_FORMATS(BM_FromDouble);

// The demonstration's rotation angle, and an argument that needs the long reduction.
const double kArguments[] = {0x1.0c152382d8p0, 1e22};

void BM_Cos(benchmark::State& state) {
  // The benchmark's argument is an index into kArguments, not an angle, so a further Arg needs a
  // further entry there.
  rtl::Extended x(kArguments[state.range(0)]);
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(rtl::Cos(x));
  }
}
BENCHMARK(BM_Cos)->Arg(0)->Arg(1);

void BM_Sin(benchmark::State& state) {
  rtl::Extended x(kArguments[state.range(0)]);
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(rtl::Sin(x));
  }
}
BENCHMARK(BM_Sin)->Arg(0)->Arg(1);

void BM_CLibraryCosl(benchmark::State& state) {
  // The long double type selects the long double overload of std::cos, which is the cosl being
  // compared.
  long double x = kArguments[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(std::cos(x));
  }
}
BENCHMARK(BM_CLibraryCosl)->Arg(0)->Arg(1);

void BM_CLibrarySinl(benchmark::State& state) {
  long double x = kArguments[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(std::sin(x));
  }
}
BENCHMARK(BM_CLibrarySinl)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
