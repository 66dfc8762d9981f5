#!/usr/bin/env bash
# The program with its faces missing, replaced or damaged: one line on standard error that says
# so, status 1, before any window shows (a program that went on would run until the time limit).
# The faces' folder is covered, in a mount namespace of the program's own, by an empty folder or
# by a changed copy.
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

# Faces damaged, or other files under their names: the canvas's faces and the control window's
# copies alike. Each case changes a copy of the faces' folder.
damaged() { # damaged NAME TEXT CHANGE...: CHANGE run in a fresh copy of the faces' folder
  local name=$1 text=$2; shift 2
  rm -rf "$work/faces"; cp -r "$faces" "$work/faces"
  (cd "$work/faces" && "$@") || { echo "FAILED: $name (the change failed)"; failed=1; return; }
  run_with_faces "$work/faces"; status=$?
  expect "$name" "$text"
}
flip() { # flip FILE OFFSET: one bit of the byte at OFFSET changed
  local byte; byte=$(od -An -tu1 -j "$2" -N1 "$1")
  printf "\\$(printf %03o $((byte ^ 16)))" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none
}
replace_with_fifo() { rm "$1" && mkfifo "$1"; }
not_the_package='for "MS Sans Serif" does not hold the glyphs that the package fonts-wine installs'
damaged "a strike's cell height changed" "$faces/sserife.fon $not_the_package" flip sserife.fon 840
damaged "a pixel of the digit 0 changed" "$faces/sserife.fon $not_the_package" flip sserife.fon 2470
damaged "a FIFO under the face's name" \
  "$faces/sserife.fon for \"MS Sans Serif\" is not a regular file" replace_with_fifo sserife.fon
damaged "the control window's copy replaced by another face" \
  "$faces/ms_sans_serif.ttf for \"MS Sans Serif\" holds \"Courier\" instead" \
  cp courier.ttf ms_sans_serif.ttf
damaged "the control window's copy cut short" "$faces/ms_sans_serif.ttf $not_the_package" \
  truncate -s 20000 ms_sans_serif.ttf
damaged "a FIFO under the copy's name" \
  "$faces/ms_sans_serif.ttf for \"MS Sans Serif\" is not a regular file" \
  replace_with_fifo ms_sans_serif.ttf

exit "$failed"
