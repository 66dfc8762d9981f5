#!/usr/bin/env bash
# A construction's program end to end on a real X server: Quavenor's two windows in their
# places, each press of "Draw" drawing the construction on the plot window, which keeps its state,
# as the program's own --render draws it; "Exit" ends it with code 0.
# usage: construction_e2e_test.sh CONSTRUCTION QUAVENOR_RENDER X_WINDOW_TOOL PNG_COMPARE
source "$(dirname "$0")/lib.sh"
xtool=$helper
start_xvfb

construction=$quavenor
for n in 0 1 2; do "$construction" --render --presses "$n" "$work/truth$n.png" || exit 1; done

check "both windows start" start
check "plot window: 500 x 500 client area at (60, 150)" geometry_is "$plot" "60 150 500 500"
check "control window: 211 x 85 client area at (178, 35)" geometry_is "$panel" "178 35 211 85"
check "white surface at start" screen_shows "$work/truth0.png"
press Draw
check "first Draw equals --render --presses 1" screen_shows "$work/truth1.png"
press Draw
check "second Draw draws over the first, as --render --presses 2" screen_shows "$work/truth2.png"
check "painting left no worker threads running" no_worker_threads
press Exit
check "Exit ends with code 0" finished_with 0

check "starts again" start
"$xtool" close "$plot"
check "closing the plot window ends with code 0" finished_with 0

# Without a display, one line that names the construction's own way to its picture.
no_display_says_render() {
  local out code
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$construction" 2>&1); code=$?
  [ "$code" = 1 ] && [ "$(wc -l <<<"$out")" = 1 ] &&
    [[ $out == *"$(basename "$construction") --render FILE.png draws the picture without one" ]] ||
    { echo "  status $code: $out"; return 1; }
}
check "no display: one line naming --render, status 1" no_display_says_render

report
