#!/usr/bin/env bash
# The SDK as a student uses it: unpacked into a folder of its own, the examples cross-built out
# of tree against it with the mingw-w64 toolchain file, and each program's --render under Wine
# drawing its expected picture pixel for pixel. --render refuses a bad argument with the line
# and the status of the same example built on Linux, writes standard output as bytes, and a
# picture that cannot be written leaves what was there and no temporary file.
# WINEPREFIX names the prefix.
# usage: sdk_test.sh QUAVENOR-SDK.ZIP LINUX_BUILD
set -uo pipefail
zip=$(realpath "$1") linux=$(realpath "$2")
cd "$(dirname "$0")/../.."
wine_run=$PWD/tests/windows/wine-run.sh
compare=$linux/tests/png-compare linux_demo=$linux/examples/demonstration
for tool in "$compare" "$linux_demo"; do
  [ -x "$tool" ] || { echo "sdk_test: $tool is missing (build the Linux build first)" >&2; exit 2; }
done
[ -n "${WINEPREFIX:-}" ] || { echo "sdk_test: WINEPREFIX is not set" >&2; exit 2; }
run() { "$wine_run" "$@"; }
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
passed=0 failed=0
check() { # check NAME COMMAND...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $name"
  else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

(cd "$work" && unzip -q "$zip") || { echo "sdk_test: cannot unpack $zip" >&2; exit 1; }
sdk=$work/quavenor-sdk-x86_64 build=$work/examples
cmake -S examples -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/x86_64-w64-mingw32.cmake" \
  -DCMAKE_PREFIX_PATH="$sdk" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 &&
  cmake --build "$build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
  { cat "$work/configure.log" "$work/build.log" >&2; echo "FAILED: the examples build against the SDK"; exit 1; }

draws() { # draws NAME: the Windows program's picture is its expected one
  run "$build/$1.exe" --render "$work/$1.png" && "$compare" "$work/$1.png" "examples/expected/$1.png"
}
for source in examples/*.cpp; do
  name=$(basename "$source" .cpp)
  check "$name draws its expected picture" draws "$name"
done

# Each case: the arguments after --render, in a folder of their own.
refuses_as_on_linux() {
  local dir=$work/refused$RANDOM linux windows status
  mkdir "$dir"
  linux=$(cd "$dir" && "$linux_demo" --render "$@" 2>&1); status=$?
  [ "$status" -eq 2 ] || { echo "Linux gave status $status" >&2; return 1; }
  windows=$(cd "$dir" && run "$build/demonstration.exe" --render "$@" 2>&1); status=$?
  [ "$status" -eq 2 ] || { echo "Windows gave status $status" >&2; return 1; }
  # Windows ends its lines with a carriage return.
  [ "$(printf '%s' "$windows" | tr -d '\r')" = "$linux" ] ||
    { printf 'Linux:   %s\nWindows: %s\n' "$linux" "$windows" >&2; return 1; }
  [ "$(printf '%s\n' "$windows" | wc -l)" -eq 1 ] && [ -z "$(ls -A "$dir")" ]
}
while IFS='|' read -r name args; do
  # shellcheck disable=SC2086 # the arguments are words
  check "refuses $name as on Linux" refuses_as_on_linux $args
done <<'CASES'
an unknown option|--colour out.png
too many presses|--presses 1001 out.png
a scale of 0|--scale=0 out.png
two files|a.png b.png
no file|
CASES

expected=examples/expected/demonstration.png
to_standard_output() {
  run "$build/demonstration.exe" --render - >"$work/stdout.png" &&
    "$compare" "$work/stdout.png" "$expected"
}
check "writes standard output as bytes" to_standard_output

# A picture at a name that holds something: the folder holds just that name afterwards, and it
# is the new picture or, when it cannot be written, what was there before.
over() { # over SETUP STATUS KEPT: SETUP makes "$dir/picture.png"
  local setup=$1 want=$2 kept=$3 dir=$work/over$RANDOM before status
  mkdir "$dir"
  eval "$setup"
  before=$(cd "$dir" && find . -type f -exec md5sum {} + ; find "$dir" -type d | wc -l)
  run "$build/demonstration.exe" --render "$dir/picture.png" 2>"$dir.err"; status=$?
  [ "$status" -eq "$want" ] || { echo "status $status" >&2; cat "$dir.err" >&2; return 1; }
  [ "$(ls -A "$dir")" = picture.png ] || { echo "left: $(ls -A "$dir")" >&2; return 1; }
  if [ "$kept" = kept ]; then
    [ "$(cd "$dir" && find . -type f -exec md5sum {} + ; find "$dir" -type d | wc -l)" = "$before" ] &&
      grep -q 'Cannot write' "$dir.err"
  else
    "$compare" "$dir/picture.png" "$expected"
  fi
}
while IFS='|' read -r name setup status kept; do
  check "$name" over "$setup" "$status" "$kept"
done <<'CASES'
a new picture appears whole|:|0|new
an old picture is replaced|cp examples/expected/orbit.png "$dir/picture.png"|0|new
a read-only picture stays as it was|cp examples/expected/orbit.png "$dir/picture.png"; chmod a-w "$dir/picture.png"|2|kept
a folder of that name stays as it was|mkdir "$dir/picture.png"; touch "$dir/picture.png/inside"|2|kept
CASES

missing_folder() {
  ! run "$build/demonstration.exe" --render "$work/nowhere/picture.png" 2>/dev/null &&
    [ ! -e "$work/nowhere" ]
}
check "a folder that does not exist is not made" missing_folder

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
