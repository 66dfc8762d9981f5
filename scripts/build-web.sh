#!/usr/bin/env bash
# Installs what is missing, builds Quavenor for the browser and leaves the site in
# build-web/site/: index.html with the page's script and style, quavenor.js and quavenor.wasm, and
# the lab (lab.html with its editor, worker and examples). Any static web server can host that folder as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh web
jobs=$(nproc)

# The glyphs the browser's canvas can need, and the page's sketch of the windows, from the
# windows as the program makes them.
scripts/build-glyph-table.sh build-web
cmake --build build-web/host -j "$jobs" --target quavenor-window-places
build-web/host/tools/quavenor-window-places --sketch >build-web/window_sketch.html

# The lab's editor, at the versions that its package-lock.json pins.
command -v npm >/dev/null || scripts/install-deps.sh npm
npm ci --prefix platform/web/lab_editor --no-audit --no-fund >/dev/null

# Debian's Emscripten finds its JavaScript helpers through NODE_PATH. The suites that run under
# Node are configured only for the tests (QUAVENOR_WEB_TESTS=ON): they need GoogleTest's
# sources, which the site does not.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=Release -DQUAVENOR_SOFT_EXTENDED=ON \
  -DQUAVENOR_GLYPH_TABLE="$PWD/build-web/glyph_table.cpp" \
  -DQUAVENOR_WINDOW_SKETCH="$PWD/build-web/window_sketch.html" \
  -DBUILD_TESTING="${QUAVENOR_WEB_TESTS:-OFF}" >/dev/null
cmake --build build-web/wasm -j "$jobs" --target site
rm -rf build-web/site
cp -r build-web/wasm/site build-web/site
echo "The site is in $PWD/build-web/site"
