#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs what fuzz/CMakeLists.txt defines: each target for
# SECONDS (default 300) and the test of the runner. Every target runs even when an earlier one
# found something, and any finding fails the whole run. scripts/test.sh runs this too.
# usage: fuzz/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUAVENOR_FUZZ=ON -DQUAVENOR_WITH_QT=OFF -DQUAVENOR_BENCHMARKS=OFF \
  -DQUAVENOR_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build build-fuzz -j "$(nproc)"
ctest --test-dir build-fuzz --output-on-failure ||
  { echo "== a run failed; what a target found is kept in build-fuzz/fuzz/findings/"; exit 1; }
