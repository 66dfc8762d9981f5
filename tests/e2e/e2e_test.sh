#!/usr/bin/env bash
# End to end on a real X server: starts the real program on Xvfb, clicks its real buttons with
# xdotool, reads the plot window back from the screen and compares it with quavenor-render.
# usage: e2e_test.sh QUAVENOR QUAVENOR_RENDER X_WINDOW_TOOL PNG_COMPARE [SCREENSHOT_DIR]
set -uo pipefail
quavenor=$1 render=$2 xtool=$3 compare=$4 shots=${5:-}
for tool in "$quavenor" "$render" "$xtool" "$compare"; do
  [ -x "$tool" ] || { echo "e2e_test: $tool is missing" >&2; exit 2; }
done
work=$(mktemp -d)
passed=0 failed=0
xvfb_pid="" app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() { # check NAME COMMAND...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $name"
  else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

# Every wait is for a condition, with a limit generous enough for a machine busy with other
# work: only a condition that never comes fails.
limit=60
wait_for() { # wait_for COMMAND...: until the command succeeds, at most $limit seconds
  local end=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# A display of its own, on a number the server picks.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
wait_for test -s "$work/display" || { echo "e2e_test: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work"

for n in 0 1 2; do "$render" --presses "$n" "$work/truth$n.png" || exit 1; done

app_env=() # settings for the next start, as NAME=value
start() { # start the program with any arguments; sets app_pid, plot and panel
  env "${app_env[@]}" "$quavenor" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  plot=$(timeout "$limit" xdotool search --sync --onlyvisible --name '^Quavenor$' | head -1)
  panel=$(timeout "$limit" xdotool search --sync --onlyvisible --name '^Control Panel$' | head -1)
  [ -n "$plot" ] && [ -n "$panel" ] || { cat "$work/app.log"; return 1; }
}

ended() { ! kill -0 "$app_pid" 2>/dev/null; }
finished_with() { # finished_with CODE: the program ends with that exit code
  local code
  wait_for ended || { echo "  still running"; return 1; }
  wait "$app_pid"; code=$?; app_pid=""
  [ "$code" = "$1" ] || { echo "  exit code $code"; cat "$work/app.log"; }
  [ "$code" = "$1" ]
}

geometry_is() { # geometry_is WINDOW "X Y W H"
  local got; got=$("$xtool" geometry "$1")
  [ "$got" = "$2" ] || echo "  geometry $got, not $2"
  [ "$got" = "$2" ]
}

shows() { "$xtool" grab "$plot" "$work/screen.png" && "$compare" "$work/screen.png" "$1" >/dev/null; }
screen_shows() { # screen_shows TRUTH.png: the plot window comes to match it
  wait_for shows "$1" && return 0
  "$compare" "$work/screen.png" "$1"; return 1
}

click() { # click WINDOW X Y (inside the window)
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

panel_visible() { xdotool search --onlyvisible --name '^Control Panel$' >/dev/null; }
panel_hidden() { ! panel_visible; }
# Still running once the close is done: the control window is gone and the plot window still
# answers with its picture.
hidden_and_running() { wait_for panel_hidden && screen_shows "$work/truth0.png" && ! ended; }

# 1. Both windows in place; "Draw" twice; "Exit".
check "both windows start" start
check "plot window: 500 x 500 client area at (60, 150)" geometry_is "$plot" "60 150 500 500"
check "control window: 211 x 85 client area at (178, 35)" geometry_is "$panel" "178 35 211 85"
check "white surface at start" screen_shows "$work/truth0.png"
click "$panel" 43 23
check "first Draw equals quavenor-render --presses 1" screen_shows "$work/truth1.png"
[ -n "$shots" ] && "$xtool" grab "$(xwininfo -root | awk '/Window id:/ {print $4}')" "$shots/screen-after-draw.png"
click "$panel" 43 23
check "second Draw equals quavenor-render --presses 2" screen_shows "$work/truth2.png"
click "$panel" 120 23
check "Exit ends with code 0" finished_with 0

# 2. Closing the plot window (the main window) ends the program; arguments change nothing, not
# even those the toolkit would otherwise read.
check "starts with arguments" start -platform offscreen --presses 5 whatever.png
check "arguments have no effect" screen_shows "$work/truth0.png"
"$xtool" close "$plot"
check "closing the plot window ends with code 0" finished_with 0

# 3. Closing the control window only hides it.
check "starts again" start
"$xtool" close "$panel"
check "closing the control window hides it and the program keeps running" hidden_and_running
"$xtool" close "$plot"
check "then closing the plot window ends with code 0" finished_with 0

# 4. Without a display the program says so in one line.
says_one_line() { # says_one_line TEXT COMMAND...: exit code 1 and one line containing TEXT
  local out code
  out=$("${@:2}" 2>&1); code=$?
  [ "$code" = 1 ] && [ "$(printf '%s\n' "$out" | wc -l)" = 1 ] && [[ "$out" == *"$1"* ]] ||
    { echo "  exit code $code: $out"; return 1; }
}
check "no display: one line" says_one_line "no display" env -u DISPLAY -u WAYLAND_DISPLAY "$quavenor"
check "unreachable display: one line" says_one_line "cannot open the display" \
  env -u WAYLAND_DISPLAY DISPLAY=:4097 "$quavenor"
check "Wayland socket gone, no X: one line" says_one_line \
  'cannot use the Wayland display "gone" (No such file or directory)' \
  env -u DISPLAY WAYLAND_DISPLAY=gone "$quavenor"
check "Wayland socket gone, X unreachable: one line" says_one_line \
  'cannot use the Wayland display "gone" (No such file or directory) and cannot open the display ":4097"' \
  env WAYLAND_DISPLAY=gone DISPLAY=:4097 "$quavenor"
check "a display name is shown printable" says_one_line 'cannot open the display ":4097\x1B[2J"' \
  env -u WAYLAND_DISPLAY DISPLAY=$':4097\e[2J' "$quavenor"

# 5. A Wayland display that cannot be used leaves X, when X is there.
app_env=(WAYLAND_DISPLAY=gone XDG_SESSION_TYPE=wayland) # the toolkit would try Wayland first
check "Wayland socket gone, X there: starts on X" start
app_env=()
check "  and draws" screen_shows "$work/truth0.png"
click "$panel" 120 23
check "  and Exit ends with code 0" finished_with 0

# 6. A long session: 200 presses of "Draw", then "Exit".
check "starts for a long session" start
xdotool mousemove --window "$panel" 43 23 click --repeat 200 --delay 2 1
check "after 200 presses the screen equals quavenor-render --presses 2" screen_shows "$work/truth2.png"
click "$panel" 120 23
check "Exit after 200 presses ends with code 0" finished_with 0

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
