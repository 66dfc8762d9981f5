#!/usr/bin/env bash
# Installs what is missing, builds the program and quavenor-render (nothing else), and starts
# Quavenor. With no display it draws the picture into quavenor.png in the current folder instead
# and says where it is. With --web [PORT] it builds the browser version and serves it.
set -euo pipefail
here=$PWD
cd "$(dirname "$0")/.."
# --web [PORT]: builds the site and serves it on 127.0.0.1.
if [ "${1:-}" = "--web" ]; then
  scripts/build-web.sh >/dev/null
  port="${2:-8080}"
  echo "Quavenor is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi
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
