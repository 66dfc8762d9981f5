#!/usr/bin/env bash
# The Debian package on a machine as a user has it (run as root, on a Debian 12 without
# Quavenor): apt-get installs it with its dependencies, quavenor-render works from PATH, the
# desktop entry starts the program, and removing the package leaves none of its files behind.
# usage: install_remove_test.sh QUAVENOR_DEB
set -euo pipefail
deb=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
! dpkg-query -W quavenor >/dev/null 2>&1 || fail "quavenor is installed already"

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >/dev/null

render=$(command -v quavenor-render) || fail "quavenor-render is not on PATH"
echo "quavenor-render: $render, $("$render" --version)"
picture=$(mktemp -d)/picture.png
"$render" "$picture" || fail "quavenor-render could not draw"
[ "$(head -c 8 "$picture" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "not a PNG"

entry=/usr/share/applications/org.quavenor.Quavenor.desktop
program=$(sed -n 's/^Exec=//p' "$entry" | cut -d' ' -f1)
echo "desktop entry: Exec=$program -> $(command -v "$program" || echo nothing)"
command -v "$program" >/dev/null || fail "Exec=$program is not on PATH"
# The program keeps running until it is closed: still running after its start means it started.
QT_QPA_PLATFORM=offscreen "$program" &
pid=$!
for _ in $(seq 20); do sleep 0.1; kill -0 "$pid" 2>/dev/null || break; done
kill -0 "$pid" 2>/dev/null || { wait "$pid"; fail "$program ended at once with status $?"; }
kill "$pid"

source "$(dirname "$0")/removal.sh"
purge_leaving_nothing quavenor
