#!/usr/bin/env bash
# A student's constructions built out of tree against a staged install, as the tutorial builds
# them: the examples with CMake (find_package with CMAKE_PREFIX_PATH) and each one alone with
# g++ and pkg-config; every program draws its expected picture with --render, pixel for pixel.
# usage: construction_install_test.sh BUILD_DIR PNG_COMPARE
set -euo pipefail
build=$1 compare=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stage=$work/stage
cmake --install "$build" --prefix "$stage" >/dev/null
examples=$stage/share/doc/quavenor/examples
expected=$examples/expected
names=$(cd "$examples" && ls ./*.cpp | sed 's|^\./||')

cmake -S "$examples" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$stage" -DCMAKE_BUILD_TYPE=Release \
  >/dev/null || fail "the examples do not configure against the package"
cmake --build "$work/cmake" -j "$(nproc)" >/dev/null || fail "the examples do not build with CMake"

export PKG_CONFIG_PATH=$stage/lib/pkgconfig
# The package was staged away from the prefix it names: pkg-config finds it from its file's place.
flags=$(pkg-config --define-prefix --cflags --libs quavenor) || fail "pkg-config has no quavenor"
checked=0
for source in $names; do
  name=${source%.cpp}
  g++ -std=c++20 "$examples/$source" $flags -o "$work/$name" ||
    fail "$name does not build with pkg-config"
  for program in "$work/cmake/$name" "$work/$name"; do
    "$program" --render "$work/picture.png" || fail "$program --render failed"
    "$compare" "$work/picture.png" "$expected/$name.png" || fail "$program draws another picture"
    checked=$((checked + 1))
  done
done
[ "$checked" -ge 16 ] || fail "only $checked programs checked"

# The package finds itself where it was installed, as the tutorial's command line uses it, with
# no --define-prefix; an older language standard is told first what the headers need.
g++ -std=c++20 "$examples/orbit.cpp" $(pkg-config --cflags --libs quavenor) -o "$work/orbit" ||
  fail "the tutorial's pkg-config command does not build against the package where it is"
"$work/orbit" --render "$work/picture.png" && "$compare" "$work/picture.png" "$expected/orbit.png" ||
  fail "the tutorial's build draws another picture"
# A student's own functions with C names never clash with the library's: it defines none.
cat >"$work/own_names.cpp" <<'EOF2'
#include <quavenor/construction.h>
extern "C" void RemoveTempAndEnd(int) {}
extern "C" void OnPngError() {}
void Construction(TDraw2D& Draw2D) { Draw2D.SetWindow(-10, 10, -10, 10); }
EOF2
g++ -std=c++20 "$work/own_names.cpp" $flags -o "$work/own_names" ||
  fail "a construction's own C functions clash with the library's"
first=$( (g++ -std=c++17 "$examples/orbit.cpp" $flags -o "$work/orbit17" 2>&1 || true) |
  grep -m1 'error' || true)
[[ $first == *"Quavenor's headers need C++20"* ]] ||
  fail "-std=c++17: the first error is not the headers' own: $first"
echo "$checked programs built against the staged package draw their expected pictures"

# quavenor-check builds a C++ answer against the package it finds with pkg-config and checks it:
# the teacher's solution is right, the starting code is not, a file that does not compile is
# the compiler's first error with status 2.
exercises=$stage/share/quavenor/exercises
check_status() { # check_status STATUS FILE: quavenor-check's status on the answer, and its words
  local out code
  out=$("$stage/bin/quavenor-check" "$exercises/reflect-in-x-axis" "$2" 2>&1); code=$?
  [ "$code" = "$1" ] || fail "quavenor-check on $(basename "$2"): status $code, not $1: $out"
  echo "$out"
}
check_status 0 "$exercises/reflect-in-x-axis/solution.cpp" | grep -q '^Right: ' ||
  fail "the solution is not right"
check_status 1 "$exercises/reflect-in-x-axis/start.cpp" | grep -q 'dark blue triangle is missing' ||
  fail "the starting code is not told what is missing"
printf '#include <quavenor/construction.h>\nvoid Construction(TDraw2D& D) { D.Nothing(); }\n' \
  >"$work/broken.cpp"
words=$(check_status 2 "$work/broken.cpp")
[[ $words == "quavenor-check: "*"broken.cpp:2:"*"error: "*"Nothing"* ]] && [ "$(wc -l <<<"$words")" = 1 ] ||
  fail "a compiler's error is not its first line: $words"
# What an answer prints is no part of its record; what it draws outside the plot's operations
# is judged by the picture it drew.
solution=$exercises/reflect-in-x-axis/solution.cpp
sed 's|^  Draw2D.Triangle(A1, B1, C1, 0, 0, 160);|&\n  std::printf("debug\\n");|' "$solution" |
  sed '1i #include <cstdio>' >"$work/prints.cpp"
check_status 0 "$work/prints.cpp" | grep -q '^Right: ' || fail "an answer that prints is not right"
sed 's|^  Draw2D.Triangle(A1, B1, C1, 0, 0, 160);|&\n  Draw2D.Image1->Canvas()->MoveTo(0, 0);\n  Draw2D.Image1->Canvas()->LineTo(499, 499);|' \
  "$solution" >"$work/canvas.cpp"
check_status 1 "$work/canvas.cpp" | grep -q 'something else was drawn' ||
  fail "drawing on the canvas directly is not told"

# Running out of memory cannot be checked: status 2, not a wrong answer.
sed 's|"operations": \[|"operations": [{"operation": "SetDrawingSize", "numbers": [10000, 10000]},|' \
  "$exercises/reflect-in-x-axis/expected.json" >"$work/large.json"
words=$( (ulimit -v 250000; "$stage/bin/quavenor-check" "$exercises/reflect-in-x-axis" \
  "$work/large.json" 2>&1); echo "status $?")
[[ $words == "quavenor-check: out of memory"$'\n'"status 2" ]] ||
  fail "running out of memory: $words"

# A check that is stopped stops its answer and leaves no files.
printf '#include <quavenor/construction.h>\nvoid Construction(TDraw2D&) { for (;;) {} }\n' \
  >"$work/loops.cpp"
mkdir "$work/tmp"
TMPDIR=$work/tmp "$stage/bin/quavenor-check" --time-limit 300 "$exercises/reflect-in-x-axis" \
  "$work/loops.cpp" >/dev/null 2>&1 &
checker=$!
for _ in $(seq 600); do pgrep -f "$work/tmp/quavenor-check-.*/answer --record" >/dev/null && break; sleep 0.1; done
pgrep -f "$work/tmp/quavenor-check-.*/answer --record" >/dev/null || fail "the looping answer never ran"
kill -TERM "$checker"
wait "$checker" || true
for _ in $(seq 100); do pgrep -f "$work/tmp/quavenor-check-" >/dev/null || break; sleep 0.1; done
! pgrep -f "$work/tmp/quavenor-check-" >/dev/null || fail "the answer runs on after its check was stopped"
[ -z "$(ls -A "$work/tmp")" ] || fail "a stopped check left $(ls "$work/tmp")"
echo "quavenor-check builds C++ answers against the staged package"
