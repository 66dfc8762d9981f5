#!/usr/bin/env bash
# The canvas's glyphs for a build without FreeType (the page, Windows): rendered by the desktop's
# own text code from the faces of the fonts the canvas and the stored layouts name, and written
# to OUT/glyph_table.cpp, built on this machine in OUT/host. An unchanged table keeps its file's
# time, so that it is not compiled again.
# usage: scripts/build-glyph-table.sh OUT
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DQUAVENOR_WITH_QT=OFF \
  -DQUAVENOR_BENCHMARKS=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out/host" -j "$(nproc)" --target quavenor-glyph-table
"$out/host/tools/quavenor-glyph-table" "$out/glyph_table.new.cpp"
if cmp -s "$out/glyph_table.new.cpp" "$out/glyph_table.cpp"; then
  rm "$out/glyph_table.new.cpp"
else
  mv "$out/glyph_table.new.cpp" "$out/glyph_table.cpp"
fi
