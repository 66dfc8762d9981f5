#!/usr/bin/env bash
# The Windows build under Wine: builds the zip and the installer (scripts/build-windows.sh) and
# the Windows suites, then runs the unit, headless and differential suites under Wine, the
# examples built against the SDK, the program itself on Xvfb against the Linux build's
# quavenor-render, the installer, and the faces the zip and the installer carry, in a fresh
# prefix too. Everything runs in a Wine prefix of its own in the build folder (the fresh one in
# a temporary folder); nothing of it is left running.
# usage: run_windows_tests.sh [LINUX_BUILD [SCREENSHOT_DIR]]
#   LINUX_BUILD: the Linux build with quavenor-render, x-window-tool, png-compare and the
#                examples (build/)
set -euo pipefail
cd "$(dirname "$0")/../.."
linux=${1:-build} shots=${2:-}
render=$linux/tools/quavenor-render xtool=$linux/tests/x-window-tool compare=$linux/tests/png-compare
for tool in "$render" "$xtool" "$compare"; do
  [ -x "$tool" ] || { echo "run_windows_tests: $tool is missing (build the Linux build first)" >&2; exit 2; }
done

scripts/build-windows.sh
cross=build-windows/cross
cmake --build "$cross" -j "$(nproc)"
export WINEPREFIX="$PWD/$cross/wineprefix"
trap 'wineserver -k 2>/dev/null || true' EXIT

ctest --test-dir "$cross" --output-on-failure
tests/windows/sdk_test.sh build-windows/quavenor-sdk-x86_64.zip "$linux"
tests/windows/e2e_wine.sh "$cross/application/quavenor.exe" "$render" "$xtool" "$compare" $shots
tests/windows/installer_test.sh build-windows/quavenor-setup.exe "$render" "$xtool" "$compare"
tests/windows/fresh_prefix_test.sh build-windows/quavenor-windows-x86_64.zip \
  build-windows/quavenor-setup.exe "$render" "$xtool" "$compare"
