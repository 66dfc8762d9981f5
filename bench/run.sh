#!/usr/bin/env bash
# Prints what each part of Quavenor costs on this machine: the Google Benchmark figures (the
# extended formats side by side, and the press again with the software format), a whole
# quavenor-render run with its peak memory, a construction's --render against it, the build of a
# one-file construction against a one-file Qt program, and the start-up of the real program on
# Xvfb against a minimal two-window Qt program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh >/dev/null
b=build/bench

echo "== Parts (Google Benchmark)"
"$b/quavenor_bench" --benchmark_min_time=1 2>/dev/null | sed -n '/^Benchmark/,$p'

echo "== Extended formats: each operation in software and on the x87 unit; Cos/Sin against cosl/sinl"
"$b/extended_bench" --benchmark_min_time=1 2>/dev/null | sed -n '/^Benchmark/,$p'

echo "== Parts with the software extended format"
cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUAVENOR_SOFT_EXTENDED=ON \
  -DQUAVENOR_WITH_QT=OFF >/dev/null
cmake --build build-soft -j "$(nproc)" --target quavenor_bench >/dev/null
build-soft/bench/quavenor_bench --benchmark_min_time=1 \
  --benchmark_filter='PixelX|TransformTriangle|BothAxes|OnePressOfDraw' 2>/dev/null |
  sed -n '/^Benchmark/,$p'

echo "== Whole process: quavenor-render FILE.png (one press) against the floor, 200 runs in turn"
out=$(mktemp -d)
"$b/process-bench" 200 build/tools/quavenor-render "$out/picture.png" \
  -- "$b/floor-picture" "$out/floor.png"
rm -rf "$out"

echo "== A construction's --render (the demonstration as an example) against quavenor-render, 200 runs in turn"
out=$(mktemp -d)
"$b/process-bench" 200 build/examples/demonstration --render "$out/picture.png" \
  -- build/tools/quavenor-render "$out/render.png"
rm -rf "$out"

echo "== The check: a record read, drawn again and judged; a press with and without its record"
"$b/check_bench" --benchmark_min_time=1 2>/dev/null | sed -n '/^Benchmark/,$p'

echo "== quavenor-check on a Python answer against running the same file alone, 20 runs in turn"
exercise=exercises/rotate-about-a-point
PYTHONPATH=build/bindings/python "$b/process-bench" 20 build/tools/quavenor-check \
  "$exercise" "$exercise/solution.py" -- /usr/bin/python3 -c \
  'import runpy, sys, quavenor; quavenor.run(runpy.run_path(sys.argv[1])["Construction"])' \
  "$exercise/solution.py"

echo "== Building a one-file construction with g++ and pkg-config against a Qt Widgets program"
bench/construction_build_bench.sh build 10

echo "== Start-up on Xvfb until both windows are painted, 21 rounds in alternation"
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work" \
  "$b/startup-bench" 21 build/application/quavenor "$b/floor-two-windows"
