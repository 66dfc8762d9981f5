#!/usr/bin/env bash
# The faces the program carries, under Wine. Where the prefix has Wine's faces (WINEPREFIX, as
# wine-run.sh makes it), the program from the zip takes the system's "MS Sans Serif", "Small
# Fonts" and "Symbol" and leaves its own unused. In a fresh prefix with none of them, the
# program from the zip and the installed one take the faces from their folder "fonts", and the
# control window shows the same pixels as where the system has them. Wine's log of the faces it
# chooses (WINEDEBUG=+font) tells which file each face came from.
# usage: fresh_prefix_test.sh QUAVENOR-WINDOWS.ZIP QUAVENOR-SETUP.EXE QUAVENOR_RENDER
#          X_WINDOW_TOOL PNG_COMPARE
zip=$(realpath "$1")
shift
source "$(dirname "$0")/../e2e/lib.sh"
xtool=$helper setup=$quavenor
[ -f "$zip" ] || { echo "$script: $zip is missing" >&2; exit 2; }
[ -n "${WINEPREFIX:-}" ] || { echo "$script: WINEPREFIX is not set" >&2; exit 2; }
needs unzip
quavenor="$(dirname "$0")/wine-run.sh"
faces_prefix=$WINEPREFIX fresh=$work/fresh-prefix
trap 'for p in "$faces_prefix" "$fresh"; do WINEPREFIX=$p wineserver -k 2>/dev/null; done; cleanup' EXIT
start_xvfb

# took_faces_from FOLDER: Wine chose each face the control window names from a file in that
# Windows folder, in any case (its log doubles the backslashes).
took_faces_from() {
  local face chosen
  for face in "MS Sans Serif" "Small Fonts" "Symbol"; do
    chosen=$(grep -a "select_font Chosen: L\"$face" "$work/app.log")
    grep -qiF "${1//\\/\\\\}" <<<"$chosen" && continue
    echo "  \"$face\" not from $1: ${chosen:-another face}"
    return 1
  done
}
app_env=(WINEDEBUG=+font)

mkdir "$work/Quavenor-zip"
(cd "$work/Quavenor-zip" && unzip -q "$zip") || { echo "$script: cannot unpack $zip" >&2; exit 1; }
program=$work/Quavenor-zip/quavenor.exe
check "where the system has the faces, the zip's program starts" start "$program"
check "  and takes the system's faces" took_faces_from 'windows\Fonts\'
"$xtool" grab "$panel" "$work/system-faces.png"
press Exit
check "  Exit ends with code 0" finished_with 0

export WINEPREFIX=$fresh BARE_PREFIX=1
"$quavenor" wineboot --init >/dev/null 2>&1
check "in a fresh prefix, the zip's program starts" start "$program"
check "  and takes the faces it carries" took_faces_from 'Quavenor-zip\fonts\'
check "  the control window as with the system's faces" panel_shows "$work/system-faces.png"
press Exit
check "  Exit ends with code 0" finished_with 0

check "the installer installs silently" "$quavenor" "$setup" /S
installed=$(find "$fresh/drive_c/users" -ipath '*/AppData/Local/Programs/Quavenor' -type d)
check "  the installed program starts" start "$installed/quavenor.exe"
check "  and takes the faces it carries" took_faces_from 'Programs\Quavenor\fonts\'
check "  the control window as with the system's faces" panel_shows "$work/system-faces.png"
press Exit
check "  Exit ends with code 0" finished_with 0

report
