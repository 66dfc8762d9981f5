#!/usr/bin/env bash
# The program with its faces missing or replaced: one line on standard error that says so,
# status 1, before any window shows (a program that went on would run until the time limit).
# The faces' folder is covered, in a mount namespace of the program's own, by an empty folder or
# by a copy with another face under the name of "MS Sans Serif"'s file.
# usage: missing_faces_test.sh QUAVENOR
set -uo pipefail
quavenor=$1
faces=/usr/share/wine/fonts
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! unshare --mount --map-root-user true 2>/dev/null; then
  echo "skipped: no mount namespace can be made here to cover $faces"
  exit 77
fi
failed=0

run_with_faces() { # run_with_faces FOLDER: the program with FOLDER in place of the faces' folder
  QT_QPA_PLATFORM=offscreen timeout 60 unshare --mount --map-root-user \
    sh -c 'mount --bind "$1" "$2" && exec "$3"' sh "$1" "$faces" "$quavenor" \
    >"$work/out" 2>"$work/err"
}

expect() { # expect NAME TEXT: status 1, nothing on standard output, one line holding TEXT
  local name=$1 text=$2
  if [ "$status" -eq 1 ] && [ ! -s "$work/out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] &&
    grep -qF "$text" "$work/err"; then
    echo "ok: $name"
  else
    echo "FAILED: $name (status $status)"; cat "$work/out" "$work/err"
    failed=1
  fi
}

mkdir "$work/empty"
run_with_faces "$work/empty"; status=$?
expect "no faces at all" "$faces/sserife.fon for \"MS Sans Serif\" cannot be read: install the package fonts-wine"

cp -r "$faces" "$work/other"
cp "$faces/smalle.fon" "$work/other/sserife.fon"
run_with_faces "$work/other"; status=$?
expect "another face under the name" "sserife.fon for \"MS Sans Serif\" holds \"Small Fonts\" instead"

exit "$failed"
