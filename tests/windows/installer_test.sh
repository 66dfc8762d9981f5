#!/usr/bin/env bash
# The installer under Wine: installs silently (/S) for the user, with the program, its licence,
# README, icon, faces and uninstaller and a Start-menu entry; the installed program starts, draws
# as quavenor-render does and ends with code 0. While it runs, installing again and uninstalling
# are refused with a message and status 2 and leave everything as it was; once it has ended,
# installing again writes the files anew. The uninstaller (/S) takes away every file the
# installer put there and its entry among the installed apps. A folder given with /D= that holds
# files of the user's is refused and left as it was; an empty one is taken, and its uninstaller
# leaves the files the user put there later. WINEPREFIX names the prefix.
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
contents() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); } # contents FOLDER
# refused MESSAGE COMMAND...: the command ends with status 2 and says why on its standard error.
# The output is read to its end, which also waits for the processes that inherited it.
refused() {
  local out status
  out=$("${@:2}" 2>&1)
  status=$?
  [ "$status" = 2 ] && grep -q "$1" <<<"$out" && return 0
  echo "  status $status: $out"
  return 1
}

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

# While it runs. The installed README stands for an earlier version's, which an installer that
# went on would replace.
echo "an earlier version" >>"$folder/README.txt"
contents "$folder" >"$work/installed"
as_it_was() { contents "$folder" | cmp -s - "$work/installed" && [ -e "$menu" ] && registered; }
running="Quavenor is running from .*: close it, then try again"
check "installing again while it runs is refused" refused "$running" "$quavenor" "$setup" /S
check "  and leaves everything as it was" as_it_was
# The uninstaller as the installed apps start it runs from a copy of itself and ends at once
# with status 0; the copy says why on the standard error it inherits.
says_running() { grep -q "$running" <<<"$1" || { echo "  said: $1"; return 1; }; }
check "uninstalling while it runs is refused with a message" \
  says_running "$("$quavenor" "$folder/uninstall.exe" /S 2>&1)"
check "  and leaves everything as it was" as_it_was
# Told to stay in its folder (_?=), it ends with its own status.
check "  with status 2 where it is waited for" refused "$running" \
  "$quavenor" "$folder/uninstall.exe" /S "_?=$("$quavenor" winepath -w "$folder")"
check "  and leaves everything as it was" as_it_was
press Exit
check "  and Exit ends with code 0" finished_with 0
check "once it has ended, installing again works" "$quavenor" "$setup" /S
check "  and writes the files anew" eval '! grep -q "an earlier version" "$folder/README.txt"'

"$quavenor" "$folder/uninstall.exe" /S
removed() { [ ! -e "$folder" ] && [ ! -e "$menu" ]; }
# The uninstaller runs from a copy of itself in the temporary folder and ends on its own.
check "the uninstaller removes the folder and the Start-menu entry" wait_for removed
drive >"$work/after"
check "  and every other file the installer made" diff "$work/before" "$work/after"
check "  and the entry among the installed apps" wait_for eval '! registered'

# A folder of the user's given with /D=: one holding files of the user's (which the installer
# would overwrite and the uninstaller delete) is refused and left as it was.
mine="$WINEPREFIX/drive_c/mine"
for files in "README.txt LICENSE.txt" "uninstall.exe"; do
  mkdir "$mine"
  for file in $files; do echo "the user's own $file" >"$mine/$file"; done
  contents "$mine" >"$work/mine"
  check "a folder holding the user's $files is refused" \
    refused "holds other files" "$quavenor" "$setup" /S '/D=C:\mine'
  check "  and left as it was, with nothing installed" \
    eval 'contents "$mine" | cmp -s - "$work/mine" && [ ! -e "$menu" ] && ! registered'
  rm -rf "$mine"
done
# An empty one is taken; its uninstaller removes what the installer put there, and the folder
# stays with what the user put there since.
mkdir "$mine"
check "an empty folder is taken" "$quavenor" "$setup" /S '/D=C:\mine'
check "  with the program in it" test -f "$mine/quavenor.exe"
echo "the user's own notes" >"$mine/notes.txt"
"$quavenor" "$mine/uninstall.exe" /S
only_notes_left() { [ "$(ls -A "$mine")" = notes.txt ]; }
check "  its uninstaller leaves the user's later files alone" wait_for only_notes_left
check "  and the entry among the installed apps goes" wait_for eval '! registered'
rm -rf "$mine"

report
