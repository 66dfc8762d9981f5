#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each of them for SECONDS (default 300); every
# target runs even when an earlier one found something, and any finding fails the whole run.
# usage: fuzz/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUAVENOR_FUZZ=ON -DQUAVENOR_WITH_QT=OFF -DQUAVENOR_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "$(nproc)"
failed=()
for target in plotting canvas render_args extended; do
  echo "== $target, $seconds s"
  fuzz/run_target.sh "build-fuzz/fuzz/${target}_fuzz" "fuzz/corpus/$target" "$seconds" ||
    failed+=("$target")
done
[ ${#failed[@]} -eq 0 ] || { echo "== findings in: ${failed[*]} (see build-fuzz/fuzz/findings/)"; exit 1; }
