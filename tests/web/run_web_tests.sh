#!/usr/bin/env bash
# Builds the site, the test build of the page's program and quavenor-render, and runs the
# browser test in headless Chromium; then the unit and headless suites under Node on the
# WebAssembly build.
set -euo pipefail
cd "$(dirname "$0")/../.."
scripts/build-web.sh
export NODE_PATH=/usr/share/nodejs
cmake --build build-web/wasm -j "$(nproc)" --target quavenor-hooks unit_tests headless_tests
cmake --build build-web/host -j "$(nproc)" --target quavenor-render
/usr/bin/python3 tests/web/web_test.py build-web/site \
  build-web/wasm/platform/web/quavenor-hooks.js build-web/host/tools/quavenor-render
ctest --test-dir build-web/wasm --output-on-failure
