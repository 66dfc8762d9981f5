#!/usr/bin/env bash
# Runs one fuzz target for SECONDS, starting from its seed corpus; what it finds goes to a
# temporary folder, so the seeds in the repository stay as they are.
# usage: run_target.sh FUZZER SEED_DIR [SECONDS]
set -euo pipefail
fuzzer=$(realpath "$1") seeds=$(realpath "$2") seconds=${3:-30}
here=$(cd "$(dirname "$0")" && pwd)
# System libraries keep some memory for the life of the process; the program's own objects
# must all be freed.
export LSAN_OPTIONS="suppressions=$here/../tests/lsan.supp:print_suppressions=0"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  "$work" "$seeds" 2>&1 | grep -vE '^#[0-9]+\s+(NEW|REDUCE|pulse)' || true
exit "${PIPESTATUS[0]}"
