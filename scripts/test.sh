#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suites and the end-to-end test in
# a normal build, all of them again under AddressSanitizer and UndefinedBehaviorSanitizer, and
# each fuzz target for a bounded time (QUAVENOR_FUZZ_SECONDS, default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
scripts/install-deps.sh

echo "== Build and test"
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== Build and test with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUAVENOR_SANITIZE=ON \
  -DQUAVENOR_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
# System libraries keep some memory for the life of the process: only the program's own
# objects must all be freed.
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== Fuzz"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUAVENOR_FUZZ=ON -DQUAVENOR_WITH_QT=OFF -DQUAVENOR_BENCHMARKS=OFF \
  -DQUAVENOR_FUZZ_SECONDS="${QUAVENOR_FUZZ_SECONDS:-30}" >/dev/null
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure

# Last, the Debian package: built from debian/ and checked by lintian.
echo "== Debian package, checked by lintian"
mkdir -p build-deb
(cd build-deb && bash ../scripts/package.sh)
