#!/usr/bin/env bash
# The packages for constructions on a machine as a student has it (run as root, on a Debian 12
# without Quavenor): apt-get installs them with their dependencies, every example under
# /usr/share/doc/libquavenor-dev/examples builds with CMake and with g++ and pkg-config, and each
# program draws its expected picture; Debian's Python imports the module and draws the
# demonstration as quavenor-render does; removing the packages leaves nothing behind.
# usage: construction_package_test.sh QUAVENOR_DEB LIBQUAVENOR_DEV_DEB PYTHON3_QUAVENOR_DEB
set -euo pipefail
debs=("$(realpath "$1")" "$(realpath "$2")" "$(realpath "$3")")
fail() { echo "FAIL: $*" >&2; exit 1; }
! dpkg-query -W libquavenor-dev >/dev/null 2>&1 || fail "libquavenor-dev is installed already"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${debs[@]}" cmake g++ pkg-config >/dev/null
examples=/usr/share/doc/libquavenor-dev/examples
cmake -S "$examples" -B "$work/cmake" >/dev/null || fail "the examples do not configure"
cmake --build "$work/cmake" -j "$(nproc)" >/dev/null || fail "the examples do not build with CMake"

# The expected pictures were written by the same encoder on the same Debian: the same pixels
# make the same bytes (the suites compare pixels).
checked=0
for source in "$examples"/*.cpp; do
  name=$(basename "$source" .cpp)
  # shellcheck disable=SC2046
  g++ -std=c++20 "$source" $(pkg-config --cflags --libs quavenor) -o "$work/$name" ||
    fail "$name does not build with pkg-config"
  for program in "$work/cmake/$name" "$work/$name"; do
    "$program" --render "$work/picture.png" || fail "$program --render failed"
    cmp "$work/picture.png" "$examples/expected/$name.png" || fail "$program draws another picture"
    checked=$((checked + 1))
  done
done
[ "$checked" -ge 16 ] || fail "only $checked programs checked"
echo "$checked programs built both ways from the installed examples draw their pictures"

/usr/bin/python3 -c 'import sys, quavenor; sys.stdout.buffer.write(quavenor.demonstration().picture())' \
  >"$work/python.png" || fail "Debian's Python cannot draw with the module"
quavenor-render "$work/render.png"
cmp "$work/python.png" "$work/render.png" || fail "the module's demonstration is another picture"
echo "python3-quavenor: the demonstration as quavenor-render draws it"

source "$(dirname "$0")/removal.sh"
purge_leaving_nothing python3-quavenor libquavenor-dev quavenor
