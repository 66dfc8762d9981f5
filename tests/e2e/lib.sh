# Shared by the end-to-end scripts: a private X display, the program's start and end, clicks and
# the screen read back. Expects quavenor, xtool and compare to be set.
work=$(mktemp -d)
passed=0 failed=0
xvfb_pid="" wm_pid="" app_pid=""

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

check() { # check NAME COMMAND...
  local name=$1; shift
  if "$@"; then passed=$((passed + 1)); echo "ok: $name"
  else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

start_xvfb() { # a display of its own, on a number the server picks
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$work/display")"
  export XDG_RUNTIME_DIR="$work"
}

start() { # start the program with any arguments; sets app_pid, plot and panel
  "$quavenor" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  plot=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quavenor$' | head -1)
  panel=$(timeout 10 xdotool search --sync --onlyvisible --name '^Control Panel$' | head -1)
  [ -n "$plot" ] && [ -n "$panel" ]
}

finished_with() { # finished_with CODE: the program ends within 5 s with that exit code
  local code
  for _ in $(seq 100); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"; code=$?; app_pid=""
      [ "$code" = "$1" ] || { echo "  exit code $code"; cat "$work/app.log"; }
      [ "$code" = "$1" ]
      return
    fi
    sleep 0.05
  done
  echo "  still running"; return 1
}

geometry_is() { # geometry_is WINDOW "X Y W H" [frame]: the client area, or the outer frame
  local got; got=$("$xtool" "${3:-geometry}" "$1")
  [ "$got" = "$2" ] || echo "  ${3:-geometry} $got, not $2"
  [ "$got" = "$2" ]
}

screen_shows() { # screen_shows TRUTH.png: the plot window matches within 5 s
  for _ in $(seq 50); do
    "$xtool" grab "$plot" "$work/screen.png" && "$compare" "$work/screen.png" "$1" >/dev/null && return 0
    sleep 0.1
  done
  "$compare" "$work/screen.png" "$1"; return 1
}

click() { # click WINDOW X Y (inside the window)
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

screenshot() { # screenshot FILE: the whole screen
  "$xtool" grab "$(xwininfo -root | awk '/Window id:/ {print $4}')" "$1"
}
