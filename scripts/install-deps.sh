#!/usr/bin/env bash
# Installs the Debian packages that Quavenor needs. Safe to run again: it only calls apt-get when
# something is missing.
# usage: install-deps.sh [GROUP...]   (no group: test, which holds run, web, package and windows)
#   run      building and starting the program and quavenor-render
#   test     the test command: the suites, sanitizers, fuzzing, the other processor, desktops
#   web      building the browser version
#   package  building and checking the Debian package, and rendering the icon
#   npm      npm, where Node.js came without it (the page's tests install axe-core with it); a
#            Node.js that brings its own npm command needs nothing (its package conflicts with
#            Debian's npm)
#   windows  cross-building the Windows program and its installer, and running it under Wine
set -euo pipefail

# The Python module, for Debian's Python.
python=(pybind11-dev python3-dev)
run=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev qt6-wayland
  libfreetype-dev libfontconfig-dev fonts-dejavu-core fonts-wine
  libpng-dev nlohmann-json3-dev
  "${python[@]}"
)
# Its tests and notebooks, and matplotlib for its benchmark.
python_test=(python3-pytest python3-pil python3-nbclient python3-nbformat python3-ipykernel
  python3-matplotlib)
web=(nodejs emscripten binaryen librsvg2-bin pngquant terser esbuild)
package=(build-essential dpkg-dev debhelper dh-python fakeroot lintian desktop-file-utils appstream
  librsvg2-bin)
# The Windows build needs the native build's glyph-table tool too (run group). Wine runs 64-bit
# programs only here: the installer is a 64-bit one.
windows=(g++-mingw-w64-x86-64-posix googletest icoutils nsis zip unzip wine wine64 fonts-wine)
test=(
  "${run[@]}" "${web[@]}" "${package[@]}" "${windows[@]}" "${python_test[@]}"
  googletest libgtest-dev libbenchmark-dev libmpfr-dev
  xvfb xdotool x11-utils libx11-dev openbox weston
  clang libclang-rt-14-dev
  crossbuild-essential-arm64 qemu-user
  libfreetype-dev:arm64 libfontconfig-dev:arm64 libpng-dev:arm64 libgtest-dev:arm64
  chromium chromium-driver python3-selenium
)

groups=("$@")
[ ${#groups[@]} -eq 0 ] && groups=(test)
wanted=()
for g in "${groups[@]}"; do
  case "$g" in
  run) wanted+=("${run[@]}") ;;
  test) wanted+=("${test[@]}") ;;
  web) wanted+=("${run[@]}" "${web[@]}") ;;
  package) wanted+=("${run[@]}" "${package[@]}") ;;
  npm) wanted+=(npm) ;;
  windows) wanted+=("${run[@]}" "${windows[@]}") ;;
  *) echo "install-deps: unknown group '$g' (run, test, web, package, npm or windows)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${wanted[@]}"; do
  [ "$p" = npm ] && command -v npm >/dev/null && continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "install-deps: run as root or install sudo (missing: ${missing[*]})" >&2; exit 1; }
  sudo=sudo
fi
echo "Installing: ${missing[*]}"
# Packages for the other processor come from the same archive.
if printf '%s\n' "${missing[@]}" | grep -q ':arm64$' && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  $sudo dpkg --add-architecture arm64
fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends \
  -o DPkg::Lock::Timeout=600 "${missing[@]}"
