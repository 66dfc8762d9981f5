#!/usr/bin/env bash
# End to end on Wayland: a headless weston of its own. The real program starts there and shows
# both windows; the program's start-up on the Wayland platform draws, at scale factors 1 and 2,
# exactly quavenor-render's picture enlarged by whole pixels, and "Exit" ends it with status 0.
# usage: e2e_weston.sh QUAVENOR QUAVENOR_RENDER WAYLAND_SESSION PNG_COMPARE [SCREENSHOT_DIR]
source "$(dirname "$0")/lib.sh"
session=$helper
needs weston

export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=quavenor-test QT_QPA_PLATFORM=wayland
unset DISPLAY
# --debug lets weston-screenshooter take a picture of the screen.
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
  --width=1280 --height=1024 --use-pixman --debug >"$work/weston.log" 2>&1 &
wm_pid=$! # the compositor: it goes with the rest at the end
check "weston listens" wait_for test -S "$work/$WAYLAND_DISPLAY"

# The real program: both windows get their titles and a first picture.
WAYLAND_DEBUG=client "$quavenor" 2>"$work/app.log" &
app_pid=$!
titled() { grep -q "set_title(\"$1\")" "$work/app.log"; }
check "the program shows the plot window" wait_for titled Quavenor
check "the program shows the control window" wait_for titled "Control Panel"
check "the program keeps running" kill -0 "$app_pid"
if [ -n "$shots" ]; then
  sleep 1 # only for the picture a person looks at; no check depends on it
  (cd "$work" && weston-screenshooter >/dev/null 2>&1) && mv "$work"/wayland-screenshot*.png "$shots/weston.png"
fi
kill "$app_pid"; wait "$app_pid" 2>/dev/null; app_pid=""

session_ends_well() { # session_ends_well SCALE: status 0, within 300 s at most
  local code
  QT_SCALE_FACTOR=$1 timeout 300 "$session" "$work/screen.png" >"$work/session.log" 2>&1
  code=$?
  [ "$code" = 0 ] || { echo "  status $code"; sed 's/^/  /' "$work/session.log"; }
  [ "$code" = 0 ]
}

for scale in 1 2; do
  "$render" --scale "$scale" "$work/truth.png" || exit 1
  check "scale $scale: Exit ends with status 0" session_ends_well "$scale"
  check "scale $scale: the plot equals quavenor-render --scale $scale" \
    "$compare" "$work/screen.png" "$work/truth.png"
  [ -n "$shots" ] && cp "$work/screen.png" "$shots/weston-plot-scale$scale.png"
done

report
