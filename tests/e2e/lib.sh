# Shared by the end-to-end scripts: their arguments, checks and waits, a private X display, the
# program's start and end, clicks on its buttons and the screen read back. Sourced first, it
# takes the script's arguments, QUAVENOR QUAVENOR_RENDER HELPER PNG_COMPARE [SCREENSHOT_DIR], where
# HELPER is the script's own helper program; the functions for X expect the script to name it
# xtool. A script with a display server of its own sets wm_pid to it, which the cleanup ends with
# the rest.
set -uo pipefail
script=$(basename "$0" .sh)
[ $# -ge 4 ] || {
  echo "usage: $script.sh QUAVENOR QUAVENOR_RENDER HELPER PNG_COMPARE [SCREENSHOT_DIR]" >&2
  exit 2
}
quavenor=$1 render=$2 helper=$3 compare=$4 shots=${5:-}
for tool in "$quavenor" "$render" "$helper" "$compare"; do
  [ -x "$tool" ] || { echo "$script: $tool is missing" >&2; exit 2; }
done
needs() { # needs COMMAND: the script cannot run without it
  command -v "$1" >/dev/null || { echo "$script: $1 is not installed" >&2; exit 2; }
}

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

start_xvfb() { # a display of its own, on a number the server picks
  # -noreset: a server that resets whenever its last client leaves refuses the next for a moment.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  xvfb_pid=$!
  wait_for test -s "$work/display" || { echo "e2e: Xvfb did not start" >&2; exit 2; }
  export DISPLAY=":$(cat "$work/display")"
  export XDG_RUNTIME_DIR="$work"
}

app_env=() # settings for the next start, as NAME=value
# Both windows shown: sets plot and panel. A search that cannot reach a busy server is asked again.
windows_shown() {
  plot=$(xdotool search --onlyvisible --name '^Quavenor$' 2>/dev/null | head -1)
  panel=$(xdotool search --onlyvisible --name '^Control Panel$' 2>/dev/null | head -1)
  [ -n "$plot" ] && [ -n "$panel" ]
}
start() { # start the program with any arguments; sets app_pid, plot and panel
  env "${app_env[@]}" "$quavenor" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  wait_for windows_shown || { cat "$work/app.log"; return 1; }
}

ended() { ! kill -0 "$app_pid" 2>/dev/null; }
finished_with() { # finished_with CODE: the program ends with that exit code
  local code
  wait_for ended || { echo "  still running"; return 1; }
  wait "$app_pid"; code=$?; app_pid=""
  [ "$code" = "$1" ] || { echo "  exit code $code"; cat "$work/app.log"; }
  [ "$code" = "$1" ]
}

geometry_is() { # geometry_is WINDOW "X Y W H" [frame]: the client area, or the outer frame
  local got; got=$("$xtool" "${3:-geometry}" "$1")
  [ "$got" = "$2" ] || echo "  ${3:-geometry} $got, not $2"
  [ "$got" = "$2" ]
}

shows() { "$xtool" grab "$plot" "$work/screen.png" && "$compare" "$work/screen.png" "$1" >/dev/null; }
screen_shows() { # screen_shows TRUTH.png: the plot window comes to match it
  wait_for shows "$1" && return 0
  "$compare" "$work/screen.png" "$1"; return 1
}

panel_is() { "$xtool" grab "$panel" "$work/panel.png" && "$compare" "$work/panel.png" "$1" >/dev/null; }
panel_shows() { # panel_shows PICTURE.png: the control window's client area comes to equal it
  wait_for panel_is "$1" && return 0
  "$compare" "$work/panel.png" "$1"; return 1
}

press() { # press Draw|Exit [xdotool click options]: clicks that button of the control window
  # at its centre in the window's client area, as the program places it (the Linux build's
  # quavenor-window-places, beside its quavenor-render)
  local at
  at=$("$(dirname "$render")/quavenor-window-places" --centre "$1") || return 1
  xdotool mousemove --window "$panel" $at click "${@:2}" 1
}

# Painting runs on the program's own thread: no pool of worker threads, one per core, is left
# running (a construction's program loads Qt at run time, and the leak check at its end cannot
# read the thread-local data of such threads).
no_worker_threads() {
  local names
  names=$(cat /proc/"$app_pid"/task/*/comm 2>/dev/null)
  ! grep -q '(pooled)' <<<"$names" || { echo "  threads: $(tr '\n' ',' <<<"$names")"; return 1; }
}

panel_visible() { xdotool search --onlyvisible --name '^Control Panel$' >/dev/null; }
panel_hidden() { ! panel_visible; }
# Still running once the close is done: the control window is gone and the plot window still
# answers with its picture.
hidden_and_running() { wait_for panel_hidden && screen_shows "$work/truth0.png" && ! ended; }

screenshot() { # screenshot FILE: the whole screen
  "$xtool" grab "$(xwininfo -root | awk '/Window id:/ {print $4}')" "$1"
}

report() { # the last command of a script: the counts, and its status
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
}
