#!/usr/bin/env bash
# Builds the site, the test build of the page's program and quavenor-render, and runs the
# browser tests in headless Chromium (at a desktop's size, then on a phone and a tablet, with
# touch and offline, then the lab); then the unit, headless and widget set suites under Node on
# the WebAssembly build.
set -euo pipefail
cd "$(dirname "$0")/../.."
QUAVENOR_WEB_TESTS=ON scripts/build-web.sh
export NODE_PATH=/usr/share/nodejs
cmake --build build-web/wasm -j "$(nproc)" --target quavenor-hooks unit_tests headless_tests \
  web_widgets_tests
cmake --build build-web/host -j "$(nproc)" --target quavenor-render
# axe-core for the accessibility test, at the version that package-lock.json pins.
command -v npm >/dev/null || scripts/install-deps.sh npm
npm ci --prefix tests/web --no-audit --no-fund >/dev/null
for test in web_test.py devices_test.py lab_test.py button_bevel_test.py; do
  /usr/bin/python3 "tests/web/$test" build-web/site \
    build-web/wasm/application/quavenor-hooks.js build-web/host/tools/quavenor-render
done
ctest --test-dir build-web/wasm --output-on-failure
