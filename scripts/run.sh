#!/usr/bin/env bash
# Installs what is missing, builds the program and quavenor-render (nothing else), and starts
# Quavenor. With no display it draws the picture into quavenor.png in the current folder instead
# and says where it is.
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."
scripts/install-deps.sh run

echo "Building Quavenor in $PWD/build-run ..."
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DQUAVENOR_BENCHMARKS=OFF >/dev/null
cmake --build build-run -j "$(nproc)" --target quavenor quavenor-render

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out="$here/quavenor.png"
  build-run/tools/quavenor-render "$out"
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): the picture that \"Draw\" makes is in $out"
  exit 0
fi
exec build-run/application/quavenor
