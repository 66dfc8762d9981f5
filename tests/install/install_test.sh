#!/usr/bin/env bash
# The installed layout as a Linux desktop expects it: exactly the files below, a desktop entry and
# AppStream metainfo that their validators accept, an entry whose Exec and Icon name installed
# files, icons of the size their folder says, and manual pages that format without warnings.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
id=org.quavenor.Quavenor
share=$root/usr/share

expected=(
  usr/bin/quavenor
  usr/bin/quavenor-render
  usr/bin/quavenor-check
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/quavenor.1
  usr/share/man/man1/quavenor-render.1
  usr/share/man/man1/quavenor-check.1
)
for size in 16 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
# The library for users' own constructions: its headers, the library and the windows' module,
# the CMake package, the pkg-config file and the examples with their pictures.
libdir=$(sed -n 's/^libdir=\${prefix}\///p' "$build/include/quavenor.pc")
for header in construction.h plotting/graph2d_2005.h plotting/points.h \
  platform/rtl/{extended,extended_bits,hardware_extended,soft_extended,sysutils}.h \
  platform/text/code_page.h \
  platform/vcl/{classes,controls,extctrls,forms,graphics,layout,widgetset}.h; do
  expected+=("usr/include/quavenor/$header")
done
expected+=(
  "usr/$libdir/libquavenor-construction.a"
  "usr/$libdir/quavenor/libquavenor-qt.so"
  "usr/$libdir/pkgconfig/quavenor.pc"
  "usr/$libdir/cmake/Quavenor/QuavenorConfig.cmake"
  "usr/$libdir/cmake/Quavenor/QuavenorConfigVersion.cmake"
  "usr/$libdir/cmake/Quavenor/QuavenorConstructionTargets.cmake"
  usr/share/doc/quavenor/examples/CMakeLists.txt
)
# The Python module, where the build has one.
for module in "$build"/bindings/python/quavenor.*.so; do
  if [ -e "$module" ]; then expected+=("usr/lib/python3/dist-packages/$(basename "$module")"); fi
done
for notebook in "$(dirname "$0")"/../../examples/notebooks/*.ipynb; do
  expected+=("usr/share/doc/quavenor/examples/notebooks/$(basename "$notebook")")
done
for example in "$(dirname "$0")"/../../examples/*.cpp; do
  name=$(basename "$example" .cpp)
  expected+=("usr/share/doc/quavenor/examples/$name.cpp" "usr/share/doc/quavenor/examples/expected/$name.png"
    "usr/share/doc/quavenor/examples/lab/$name.js")
done
for exercise in "$(dirname "$0")"/../../exercises/*/; do
  for file in exercise.json expected.json expected.png solution.cpp solution.py solution.js \
    start.cpp start.py start.js; do
    expected+=("usr/share/quavenor/exercises/$(basename "$exercise")/$file")
  done
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the installed files differ from the list (< missing, > not expected)"

desktop=$share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli rejects the metainfo"

entry() { sed -n "s/^$1=//p" "$desktop"; }
exec_program=$(entry Exec | cut -d' ' -f1)
[ -x "$root/usr/bin/$exec_program" ] || fail "Exec=$(entry Exec) names no installed program"
[ -f "$share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] || fail "Icon=$(entry Icon) is not installed"
grep -q '^Categories=.*Education;.*Math;' "$desktop" || fail "Categories lacks Education;Math;"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for png in "$share"/icons/hicolor/*x*/apps/$id.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${w}x${h}" = "$size" ] || fail "$png is ${w}x${h}, its folder says $size"
done

for page in quavenor quavenor-render quavenor-check; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/$page.1" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man $page: $warnings"
  LC_ALL=C.UTF-8 man -l "$share/man/man1/$page.1" 2>/dev/null | grep -q "^NAME" || fail "man $page has no NAME"
done

version=$("$root/usr/bin/quavenor-render" --version) || fail "quavenor-render --version failed"
[[ $version == "quavenor-render "[0-9]* ]] || fail "quavenor-render --version says \"$version\""
echo "installed layout OK ($version)"
