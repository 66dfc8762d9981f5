#!/usr/bin/env bash
# Runs one fuzz target for SECONDS, starting from its seed corpus; new corpus entries go to a
# temporary folder, so the seeds in the repository stay as they are. A finding fails the run:
# the input that broke the target is kept in findings/TARGET/ next to the fuzzer and printed in
# base64 with the command that replays it, so a failed run's log is enough to reproduce it.
# usage: run_target.sh FUZZER SEED_DIR [SECONDS]
set -euo pipefail
fuzzer=$(realpath "$1") seeds=$(realpath "$2") seconds=${3:-30}
here=$(cd "$(dirname "$0")" && pwd)
findings="$(dirname "$fuzzer")/findings/$(basename "$fuzzer")"
# System libraries keep some memory for the life of the process; the program's own objects
# must all be freed.
export LSAN_OPTIONS="suppressions=$here/../tests/lsan.supp:print_suppressions=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rm -rf "$findings"
mkdir -p "$findings"
cd "$work"
status=0
# -timeout catches true hangs only: the targets bound their own work by counting it, and an
# input that takes a tenth of a second alone can take a hundred times that on a machine busy
# with other work, so the limit is generous.
# The log leaves out libFuzzer's progress lines; the filter succeeds whatever it lets through,
# so pipefail brings the fuzzer's own status.
"$fuzzer" -max_total_time="$seconds" -timeout=120 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$findings/" "$work" "$seeds" 2>&1 |
  sed -E '/^#[0-9]+[[:space:]]+(NEW|REDUCE|pulse)/d' || status=$?
# libFuzzer's status says whether it found something; a slow unit it notes beside the findings
# is no fault (the machine may just be busy) and is not shown.
[ "$status" -eq 0 ] && exit 0
shopt -s nullglob
echo "== $(basename "$fuzzer") failed with status $status"
for f in "$findings"/*; do
  [[ "$(basename "$f")" == slow-unit-* ]] && continue
  echo "== reproducer $f ($(stat -c %s "$f") bytes), replay with: $fuzzer $f"
  echo "== base64 (decode with: base64 -d > input):"
  base64 "$f"
done
exit "$status"
