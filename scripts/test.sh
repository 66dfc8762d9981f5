#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suites and the end-to-end tests in
# a normal build with the hardware extended format, all of them again with the software format
# under AddressSanitizer and UndefinedBehaviorSanitizer, the Python notebooks with the software
# format, the Windows build with its suites, the program and the installer under Wine, the page
# in headless Chromium with the suites under Node, each fuzz target for a bounded time
# (QUAVENOR_FUZZ_SECONDS, default 30), the headless suites cross-built for aarch64 under qemu,
# and the Debian packages under lintian.
# Any failure ends the run with a non-zero status; each stage says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
scripts/install-deps.sh

stages=0 stage_name="" stage_start=$SECONDS
stage() { # stage NAME: ends the stage before (it passed: set -e stops at any failure)
  if [ -n "$stage_name" ]; then
    stages=$((stages + 1))
    echo "== $stage_name: passed in $((SECONDS - stage_start)) s"
  fi
  stage_name=$1 stage_start=$SECONDS
  [ -n "$stage_name" ] && echo "== $stage_name"
  return 0
}

stage "Build and test"
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

# The software extended format runs every suite here, where the sanitizers also watch its
# integer arithmetic; the formats must give the same pictures.
stage "Build and test with the software extended format, AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUAVENOR_SANITIZE=ON \
  -DQUAVENOR_SOFT_EXTENDED=ON -DQUAVENOR_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
# System libraries keep some memory for the life of the process: only the program's own
# objects must all be freed.
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

# The Python module and its notebooks again with the software extended format (the sanitizer
# build leaves the module out): the notebooks' pictures must be the C++ examples' own here too.
stage "Python notebooks with the software extended format"
cmake -S . -B build-py-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAVENOR_SOFT_EXTENDED=ON \
  -DQUAVENOR_WITH_QT=OFF -DQUAVENOR_BENCHMARKS=OFF >/dev/null
cmake --build build-py-soft -j "$jobs" --target quavenor_python quavenor-render
ctest --test-dir build-py-soft -R '^python_' --output-on-failure

# Windows: the zip and the installer cross-built with mingw-w64, the suites, the program and the
# installer under Wine in a prefix of their own; the pictures are compared with build/'s.
stage "Windows, under Wine"
tests/windows/run_windows_tests.sh build

stage "The page in headless Chromium"
tests/web/run_web_tests.sh

stage "Fuzz"
fuzz/fuzz.sh "${QUAVENOR_FUZZ_SECONDS:-30}"

# The headless parts for 64-bit ARM, where only the software extended format exists, run under
# qemu; their pictures must be byte for byte the x86-64 build's.
stage "Cross-build for aarch64, test under qemu"
cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAVENOR_WITH_QT=OFF -DQUAVENOR_BENCHMARKS=OFF >/dev/null
cmake --build build-aarch64 -j "$jobs"
# Under qemu-user a forked child that sends itself a signal never ends, and the forked children
# of the tests of what a killed run leaves and of a file mounted on the name (in a mount
# namespace of its own) spin, so these tests of the picture tool (and their reruns on a
# construction's --render) run natively only; the limit turns any other such hang into a failure.
ctest --test-dir build-aarch64 --output-on-failure -j "$jobs" --timeout 900 \
  -E '^(Construction\.)?RenderToolRun\.(EndingSignalsRemoveTheTemporaryFile|HiddenFilesOfKilledRunsGoWithTheNextRun|AFileMountedOnTheNameIsWrittenInPlace)$'
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT
for presses in 1 2; do
  build/tools/quavenor-render --presses "$presses" "$pictures/x86-64.png"
  qemu-aarch64 -L /usr/aarch64-linux-gnu build-aarch64/tools/quavenor-render \
    --presses "$presses" "$pictures/aarch64.png"
  cmp "$pictures/x86-64.png" "$pictures/aarch64.png"
  echo "after $presses press(es): the same picture on aarch64"
done

# Last, the Debian package: built from debian/ and checked by lintian.
stage "Debian package, checked by lintian"
mkdir -p build-deb
(cd build-deb && bash ../scripts/package.sh)
stage ""
echo "== All $stages stages passed"
