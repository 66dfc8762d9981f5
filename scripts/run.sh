#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quavenor. With no display it draws the picture
# into quavenor.png instead and says where it is. With --web it serves the browser version.
set -euo pipefail
cd "$(dirname "$0")/.."
# --web [PORT]: builds the site and serves it on 127.0.0.1.
if [ "${1:-}" = "--web" ]; then
  scripts/build-web.sh >/dev/null
  port="${2:-8080}"
  echo "Quavenor is at http://127.0.0.1:$port/ (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
fi
scripts/install-deps.sh
scripts/build.sh >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out="$PWD/quavenor.png"
  build/tools/quavenor-render "$out"
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): the picture that \"Draw\" makes is in $out"
  exit 0
fi
exec build/application/quavenor
