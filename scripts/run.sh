#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quavenor. With no display it draws the picture
# into quavenor.png instead and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  out="$PWD/quavenor.png"
  build/tools/quavenor-render "$out"
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set): the picture that \"Draw\" makes is in $out"
  exit 0
fi
exec build/application/quavenor
