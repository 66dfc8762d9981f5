#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own: WINEPREFIX when set, else the folder
# "wineprefix" in the build folder that holds the program. The prefix is made on first use.
# Wine's own messages are off unless WINEDEBUG asks for some; the program's exit status is this
# script's.
# usage: wine-run.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
if [ -z "${WINEPREFIX:-}" ]; then
  dir=$(cd "$(dirname "$1")" && pwd)
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ -f "$dir/CMakeCache.txt" ] || { echo "wine-run: $1 is in no build folder" >&2; exit 2; }
  export WINEPREFIX="$dir/wineprefix"
fi
export WINEDEBUG=${WINEDEBUG:--all}
# No downloads of Mono or Gecko when the prefix is made, and no menu entries on this machine
# for what an installer puts in the Start menu.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# The faces Debian ships for Wine ("MS Sans Serif", "Small Fonts", "Symbol", Tahoma for the
# title bars, ...) go into the prefix's font folder before the prefix is made, since Debian's
# Wine does not find them where they are installed and the window metrics follow the fonts. With
# BARE_PREFIX=1 they do not: the prefix is the fresh one of a user's own Wine.
make_prefix() {
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  [ "${BARE_PREFIX:-}" = 1 ] || cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  wine wineboot --init
  touch "$WINEPREFIX/.made"
}
if [ ! -f "$WINEPREFIX/.made" ]; then
  mkdir -p "$WINEPREFIX"
  export -f make_prefix
  # One maker at a time: suites may start together.
  flock "$WINEPREFIX/.making" bash -c '[ -f "$WINEPREFIX/.made" ] || make_prefix' >/dev/null 2>&1
fi
exec wine "$@"
