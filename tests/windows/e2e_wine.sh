#!/usr/bin/env bash
# The Windows program under Wine on Xvfb: both windows at their places with their client sizes,
# the real buttons clicked with xdotool and the keyboard's Tab, Space and Enter, the plot read
# back from the screen and compared with quavenor-render, the error box of a failing click (with
# the test build quavenor-hooks.exe beside the program), the ways out, and minimising under
# openbox. Wine draws no title bars with no window manager: each X window is a client area.
# usage: e2e_wine.sh QUAVENOR.EXE QUAVENOR_RENDER X_WINDOW_TOOL PNG_COMPARE [SCREENSHOT_DIR]
source "$(dirname "$0")/../e2e/lib.sh"
xtool=$helper exe=$quavenor hooks="$(dirname "$quavenor")/quavenor-hooks.exe"
[ -e "$hooks" ] || { echo "$script: $hooks is missing" >&2; exit 2; }
quavenor="$(dirname "$0")/wine-run.sh"
trap 'wineserver -k 2>/dev/null; cleanup' EXIT
start_xvfb

for n in 0 1 2; do "$render" --presses "$n" "$work/truth$n.png" || exit 1; done

# The frame Windows puts around a sizable captioned window under Wine is the one the stored
# layouts were made with: a 4-pixel border and a 19-pixel caption. The client area lies 4 pixels
# right of and 23 below the stored place, and the outer size is the stored one.
check "both windows start" start "$exe"
check "plot window: 500 x 500 client area, frame at (60, 150)" geometry_is "$plot" "64 173 500 500"
check "control window: 211 x 85 client area, frame at (178, 35)" geometry_is "$panel" \
  "182 58 211 85"
check "white surface at start" screen_shows "$work/truth0.png"
check "control window, texts included, as tests/fixtures/control_panel_wine.png" \
  panel_shows "$(dirname "$0")/../fixtures/control_panel_wine.png"
press Draw
check "first Draw equals quavenor-render --presses 1" screen_shows "$work/truth1.png"
[ -n "$shots" ] && screenshot "$shots/wine-after-draw.png"
press Draw
check "second Draw equals quavenor-render --presses 2" screen_shows "$work/truth2.png"
press Exit
check "Exit ends with code 0" finished_with 0

# The keyboard: "Draw" has the focus at start; Enter presses it, Tab moves to "Exit" and Space
# presses that.
check "starts for the keyboard" start "$exe"
xdotool key Return
check "Enter presses Draw" screen_shows "$work/truth1.png"
xdotool key Tab space
check "Tab and Space press Exit, code 0" finished_with 0

# Closing the plot window (the main window) ends the program; closing the control window only
# hides it.
check "starts again" start "$exe"
"$xtool" close "$plot"
check "closing the plot window ends with code 0" finished_with 0
check "starts once more" start "$exe"
"$xtool" close "$panel"
check "closing the control window hides it and the program keeps running" hidden_and_running
"$xtool" close "$plot"
check "then closing the plot window ends with code 0" finished_with 0

# A click whose handler raises: the error box with its message, OK, and the next click draws.
# The box's caption is the application's title, "quavenor"; xdotool matches names in any case,
# so the plot window ("Quavenor") is left out by its id.
error_box() { xdotool search --onlyvisible --name '^quavenor$' | grep -vx "$plot"; }
box_shown() { error_box >/dev/null; }
box_gone() { ! box_shown; }
app_env=(QUAVENOR_TEST_RAISE_ON_FIRST_CLICK=Draw)
check "the test build starts" start "$hooks"
app_env=()
press Draw
check "a failing click shows the error box" wait_for box_shown
[ -n "$shots" ] && screenshot "$shots/wine-error-box.png"
# Its OK button: centred, its middle 21 pixels above the box's lower edge.
box=$(error_box | head -1)
read -r _ _ box_width box_height < <("$xtool" geometry "$box")
xdotool mousemove --window "$box" $((box_width / 2)) $((box_height - 21)) click 1
check "  OK closes it" wait_for box_gone
check "  the failed click drew nothing" screen_shows "$work/truth0.png"
press Draw
check "the next click draws" screen_shows "$work/truth1.png"
press Exit
check "  and Exit ends with code 0" finished_with 0

# Minimising, which needs a window manager: openbox on the same display from here on. The
# plot window (the main window) takes the control window with it; the control window goes alone.
needs openbox
openbox >/dev/null 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
check "openbox runs" wait_for wm_running
check "starts under openbox" start "$exe"
shown() { xwininfo -id "$1" | grep -q 'IsViewable'; }
both_minimised() { ! shown "$plot" && ! shown "$panel"; }
both_shown() { shown "$plot" && shown "$panel"; }
panel_alone_minimised() { ! shown "$panel" && shown "$plot"; }
xdotool windowminimize "$plot"
check "minimising the plot window minimises both" wait_for both_minimised
xdotool windowactivate "$plot"
check "restoring it restores both" wait_for both_shown
xdotool windowminimize "$panel"
check "minimising the control window minimises it alone" wait_for panel_alone_minimised
"$xtool" close "$plot"
check "closing the plot window ends with code 0" finished_with 0

report
