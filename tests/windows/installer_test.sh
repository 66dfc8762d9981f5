#!/usr/bin/env bash
# The installer under Wine: installs silently (/S) for the user, with the program, its licence,
# README, icon, faces and uninstaller and a Start-menu entry; the installed program starts, draws
# as quavenor-render does and ends with code 0; the uninstaller (/S) takes away every file the
# installer put there and its entry among the installed apps. WINEPREFIX names the prefix.
# usage: installer_test.sh QUAVENOR-SETUP.EXE QUAVENOR_RENDER X_WINDOW_TOOL PNG_COMPARE
source "$(dirname "$0")/../e2e/lib.sh"
xtool=$helper setup=$quavenor
[ -n "${WINEPREFIX:-}" ] || { echo "$script: WINEPREFIX is not set" >&2; exit 2; }
quavenor="$(dirname "$0")/wine-run.sh"
trap 'wineserver -k 2>/dev/null; cleanup' EXIT
start_xvfb

# Every file and folder of the Windows drive, but the temporary folders (where the uninstaller
# runs from a copy of itself that the system removes later).
drive() {
  (cd "$WINEPREFIX/drive_c" && find . \( -ipath './users/*/Temp' -o -ipath '*/AppData/Local/Temp' \
    -o -ipath './windows/temp' \) -prune -o -print | sort)
}
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quavenor'
registered() { "$quavenor" reg query "$key" >/dev/null 2>&1; }

"$quavenor" wineboot --init >/dev/null 2>&1 # the prefix exists before the first look at it
drive >"$work/before"
check "installs silently" "$quavenor" "$setup" /S
folder=$(find "$WINEPREFIX/drive_c/users" -ipath '*/AppData/Local/Programs/Quavenor' -type d)
menu=$(find "$WINEPREFIX/drive_c/users" -ipath '*/Start Menu/Programs/Quavenor.lnk')
files_are() { [ "$(cd "$folder" && ls | sort | tr '\n' ' ')" = "$1" ]; }
check "into the user's programs folder" files_are \
  "LICENSE.txt README.txt fonts quavenor.exe quavenor.ico uninstall.exe "
check "with a Start-menu entry" test -f "$menu"
check "listed among the installed apps" registered
"$render" --presses 1 "$work/truth1.png" || exit 1
check "the installed program starts" start "$folder/quavenor.exe"
press Draw
check "  draws" screen_shows "$work/truth1.png"
press Exit
check "  and Exit ends with code 0" finished_with 0

"$quavenor" "$folder/uninstall.exe" /S
removed() { [ ! -e "$folder" ] && [ ! -e "$menu" ]; }
# The uninstaller runs from a copy of itself in the temporary folder and ends on its own.
check "the uninstaller removes the folder and the Start-menu entry" wait_for removed
drive >"$work/after"
check "  and every other file the installer made" diff "$work/before" "$work/after"
check "  and the entry among the installed apps" wait_for eval '! registered'

report
