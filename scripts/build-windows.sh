#!/usr/bin/env bash
# Installs what is missing, cross-builds Quavenor for 64-bit Windows with mingw-w64 and leaves in
# build-windows/: quavenor-windows-x86_64.zip (quavenor.exe, which needs no DLL beside it,
# LICENSE.txt, README.txt and, in fonts/, the faces the windows name for a system that lacks
# them, with their licence), quavenor-setup.exe, a per-user installer made with NSIS, and
# quavenor-sdk-x86_64.zip, for building constructions with mingw-w64: the headers, the static
# library, the CMake package and the examples.
# The cross build stays in build-windows/cross for the tests (tests/windows/).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh windows
jobs=$(nproc)
out=build-windows

# The canvas's glyphs, compiled in, as for the page.
scripts/build-glyph-table.sh "$out"

cmake -S . -B "$out/cross" -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake \
  -DCMAKE_BUILD_TYPE=Release -DQUAVENOR_GLYPH_TABLE="$PWD/$out/glyph_table.cpp" >/dev/null
cmake --build "$out/cross" -j "$jobs" --target quavenor quavenor_construction_archive

# The program with its licence and a short README, with Windows line ends.
stage="$out/package"
rm -rf "$stage"
mkdir -p "$stage/fonts"
x86_64-w64-mingw32-strip -o "$stage/quavenor.exe" "$out/cross/application/quavenor.exe"
sed 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
sed 's/$/\r/' scripts/windows/README.txt >"$stage/README.txt"
# Wine's faces for "MS Sans Serif", "Small Fonts" and "Symbol" (platform/win32/win32_faces.cpp),
# under the LGPL, whose text goes with them.
cp /usr/share/wine/fonts/{sserife.fon,sserifee.fon,smalle.fon,smallee.fon,symbol.ttf} "$stage/fonts/"
faces_version=$(dpkg-query -W -f='${Version}' fonts-wine)
sed -e "s/@VERSION@/$faces_version/g" -e 's/$/\r/' scripts/windows/FONTS.txt \
  /usr/share/common-licenses/LGPL-2.1 >"$stage/fonts/LICENSE.txt"
rm -f "$out/quavenor-windows-x86_64.zip"
(cd "$stage" && zip -q -X -r ../quavenor-windows-x86_64.zip quavenor.exe LICENSE.txt README.txt fonts)

# The SDK: what the install rules lay out for constructions, in a folder of its own.
sdk=quavenor-sdk-x86_64
rm -rf "$out/sdk" "$out/$sdk.zip"
cmake --install "$out/cross" --prefix "$PWD/$out/sdk/$sdk" >/dev/null
(cd "$out/sdk" && zip -q -X -r "../$sdk.zip" "$sdk/include" "$sdk/lib" "$sdk/share")

version=$(sed -n 's/^project(Quavenor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
makensis -V2 -DVERSION="$version" -DSTAGE="$PWD/$stage" \
  -DICON="$PWD/$out/cross/application/quavenor.ico" -DOUTFILE="$PWD/$out/quavenor-setup.exe" \
  scripts/windows/quavenor.nsi
chmod +x "$out/quavenor-setup.exe" # a program, like quavenor.exe, for Wine as for Windows
echo "Built $PWD/$out/quavenor-windows-x86_64.zip, $PWD/$out/quavenor-setup.exe and" \
  "$PWD/$out/$sdk.zip"
