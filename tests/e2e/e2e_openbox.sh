#!/usr/bin/env bash
# End to end under a real window manager (openbox on its own Xvfb): each window's outer frame,
# title bar included, stands at the form's stored Left and Top, neither window covers the other's
# title bar, and the program draws and ends as it does without one.
# usage: e2e_openbox.sh QUAVENOR QUAVENOR_RENDER X_WINDOW_TOOL PNG_COMPARE [SCREENSHOT_DIR]
source "$(dirname "$0")/lib.sh"
xtool=$helper
needs openbox
start_xvfb
"$render" --presses 1 "$work/truth1.png" || exit 1

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
check "openbox manages the display" wait_for wm_running

has_frame() { # has_frame WINDOW: the window manager has put a frame with a title bar around it
  local fy cy
  read -r _ fy _ _ < <("$xtool" frame "$1")
  read -r _ cy _ _ < <("$xtool" geometry "$1")
  [ "$fy" -lt "$cy" ]
}
framed() { wait_for has_frame "$1"; }

# The strip between a frame's top and its client area is its title bar; no other frame may
# reach into it.
title_bar_clear() { # title_bar_clear WINDOW OTHER
  local fx fy fw fh cy ox oy ow oh
  read -r fx fy fw fh < <("$xtool" frame "$1")
  read -r _ cy _ _ < <("$xtool" geometry "$1")
  read -r ox oy ow oh < <("$xtool" frame "$2")
  if [ "$ox" -lt $((fx + fw)) ] && [ "$fx" -lt $((ox + ow)) ] &&
    [ "$oy" -lt "$cy" ] && [ "$fy" -lt $((oy + oh)) ]; then
    echo "  frame $ox $oy $ow $oh covers the title bar $fx $fy $fw $((cy - fy))"
    return 1
  fi
}

frame_at() { # frame_at WINDOW X Y
  local x y
  read -r x y _ _ < <("$xtool" frame "$1")
  [ "$x $y" = "$2 $3" ] || echo "  frame at $x $y, not $2 $3"
  [ "$x $y" = "$2 $3" ]
}

client_size() { # client_size WINDOW W H
  local w h
  read -r _ _ w h < <("$xtool" geometry "$1")
  [ "$w $h" = "$2 $3" ] || echo "  client area $w x $h, not $2 x $3"
  [ "$w $h" = "$2 $3" ]
}

check "both windows start" start
check "plot window framed" framed "$plot"
check "control window framed" framed "$panel"
check "plot window's frame at (60, 150)" frame_at "$plot" 60 150
check "control window's frame at (178, 35)" frame_at "$panel" 178 35
check "plot window's client area 500 x 500" client_size "$plot" 500 500
check "control window's client area 211 x 85" client_size "$panel" 211 85
check "the control window leaves the plot window's title bar free" title_bar_clear "$plot" "$panel"
check "the plot window leaves the control window's title bar free" title_bar_clear "$panel" "$plot"
press Draw
check "Draw equals quavenor-render --presses 1" screen_shows "$work/truth1.png"
[ -n "$shots" ] && screenshot "$shots/openbox-after-draw.png"
press Exit
check "Exit ends with code 0" finished_with 0

report
