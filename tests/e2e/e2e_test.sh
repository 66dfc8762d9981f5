#!/usr/bin/env bash
# End to end on a real X server: starts the real program on Xvfb, clicks its real buttons with
# xdotool, reads the plot window back from the screen and compares it with quavenor-render.
# usage: e2e_test.sh QUAVENOR QUAVENOR_RENDER X_WINDOW_TOOL PNG_COMPARE [SCREENSHOT_DIR]
source "$(dirname "$0")/lib.sh"
xtool=$helper
start_xvfb

for n in 0 1 2; do "$render" --presses "$n" "$work/truth$n.png" || exit 1; done

# 1. Both windows in place; "Draw" twice; "Exit".
check "both windows start" start
check "plot window: 500 x 500 client area at (60, 150)" geometry_is "$plot" "60 150 500 500"
check "control window: 211 x 85 client area at (178, 35)" geometry_is "$panel" "178 35 211 85"
check "white surface at start" screen_shows "$work/truth0.png"
press Draw
check "first Draw equals quavenor-render --presses 1" screen_shows "$work/truth1.png"
[ -n "$shots" ] && screenshot "$shots/screen-after-draw.png"
press Draw
check "second Draw equals quavenor-render --presses 2" screen_shows "$work/truth2.png"
check "painting left no worker threads running" no_worker_threads
press Exit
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
# QT_QPA_PLATFORM: a name no installed platform answers to, a list none of whose platforms can
# start, and a name the toolkit reads in lower case, whose display is not there.
unknown_platforms=( # QT_QPA_PLATFORM, then the name the line shows
  x11 x11  'xcb ' 'xcb '  'wayland;x11' x11  $'x11\e[2J' 'x11\x1B[2J')
for ((i = 0; i < ${#unknown_platforms[@]}; i += 2)); do
  check "QT_QPA_PLATFORM=\"${unknown_platforms[i + 1]}\": one line" says_one_line \
    "QT_QPA_PLATFORM names the display platform \"${unknown_platforms[i + 1]}\", which is not installed" \
    env QT_QPA_PLATFORM="${unknown_platforms[i]}" "$quavenor"
done
check "QT_QPA_PLATFORM=\"wayland;xcb\", neither there: one line" says_one_line \
  'cannot use the Wayland display "gone" (No such file or directory) and cannot open the display ":4097"' \
  env QT_QPA_PLATFORM='wayland;xcb' WAYLAND_DISPLAY=gone DISPLAY=:4097 "$quavenor"
check "QT_QPA_PLATFORM=Wayland, no Wayland display: one line" says_one_line \
  'cannot use the Wayland display "gone" (No such file or directory)' \
  env QT_QPA_PLATFORM=Wayland WAYLAND_DISPLAY=gone "$quavenor"
# Platforms that show one window filling a screen, or none: refused before the toolkit starts.
for platform in eglfs linuxfb minimal minimalegl 'minimal;eglfs'; do
  check "QT_QPA_PLATFORM=\"$platform\": one line" says_one_line \
    "QT_QPA_PLATFORM names the display platform \"${platform%%;*}\", which cannot show the program's two windows" \
    env QT_QPA_PLATFORM="$platform" "$quavenor"
done
check "a screen the display does not have: one line" says_one_line \
  "cannot open the display \"$DISPLAY.1\" (it has no screen 1)" \
  env -u WAYLAND_DISPLAY DISPLAY="$DISPLAY.1" "$quavenor"
# A display in front of this one that refuses some clients (x_display_proxy.py); sets proxied.
start_proxy() { # start_proxy MODE
  rm -f "$work/proxied"
  "$(dirname "$0")/x_display_proxy.py" "$1" "${DISPLAY#:}" >"$work/proxied" 2>/dev/null &
  wm_pid=$!
  wait_for test -s "$work/proxied" || { echo "e2e: the proxy display did not start" >&2; exit 2; }
  proxied=":$(cat "$work/proxied")"
}
stop_proxy() { kill "$wm_pid"; wait "$wm_pid"; wm_pid=""; }
# A display that takes the program's own check, then refuses the toolkit's connection.
start_proxy first-only
check "the display refusing the toolkit's connection: one line" says_one_line \
  "cannot open the display \"$proxied\" (it refused the toolkit's connection)" \
  env -u WAYLAND_DISPLAY DISPLAY="$proxied" "$quavenor"
stop_proxy

# 5. A Wayland display that cannot be used leaves X, when X is there: by itself, and when
# QT_QPA_PLATFORM lists Wayland, or a platform that cannot show the windows, before X.
for settings in "XDG_SESSION_TYPE=wayland" "QT_QPA_PLATFORM=wayland;xcb" \
  "QT_QPA_PLATFORM=wayland-egl:x;;XCB" "QT_QPA_PLATFORM=eglfs;wayland;xcb"; do
  app_env=(WAYLAND_DISPLAY=gone "$settings") # the toolkit would try Wayland first
  check "Wayland socket gone, X there, $settings: starts on X" start
  app_env=()
  check "  and draws" screen_shows "$work/truth0.png"
  press Exit
  check "  and Exit ends with code 0" finished_with 0
done

# 5b. A display that resets when its last client leaves (Xvfb as xvfb-run starts it) refuses a
# client that comes then: the program's own check of the display must not leave it so.
start_proxy resetting
app_env=(DISPLAY="$proxied" QT_XCB_NO_MITSHM=1) # the proxy passes bytes, not shared memory's files
check "a display that resets as its last client leaves: starts" start
app_env=()
check "  and draws" screen_shows "$work/truth0.png"
press Exit
check "  and Exit ends with code 0" finished_with 0
stop_proxy

# 6. A long session: 200 presses of "Draw", then "Exit".
check "starts for a long session" start
press Draw --repeat 200 --delay 2
check "after 200 presses the screen equals quavenor-render --presses 2" screen_shows "$work/truth2.png"
press Exit
check "Exit after 200 presses ends with code 0" finished_with 0

report
