#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suites and the end-to-end test in
# a normal build with the hardware extended format, all of them again with the software format
# under AddressSanitizer and UndefinedBehaviorSanitizer, the page in headless Chromium with the
# suites under Node, and each fuzz target for a bounded time (QUAVENOR_FUZZ_SECONDS, default 30).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
scripts/install-deps.sh

echo "== Build and test"
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

# The software extended format runs every suite here, where the sanitizers also watch its
# integer arithmetic; the formats must give the same pictures.
echo "== Build and test with the software extended format, AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUAVENOR_SANITIZE=ON \
  -DQUAVENOR_SOFT_EXTENDED=ON -DQUAVENOR_BENCHMARKS=OFF >/dev/null
cmake --build build-asan -j "$jobs"
# System libraries keep some memory for the life of the process: only the program's own
# objects must all be freed.
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== The page in headless Chromium"
tests/web/run_web_tests.sh

echo "== Fuzz"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUAVENOR_FUZZ=ON -DQUAVENOR_WITH_QT=OFF -DQUAVENOR_BENCHMARKS=OFF \
  -DQUAVENOR_FUZZ_SECONDS="${QUAVENOR_FUZZ_SECONDS:-30}" >/dev/null
cmake --build build-fuzz -j "$jobs"
ctest --test-dir build-fuzz --output-on-failure
