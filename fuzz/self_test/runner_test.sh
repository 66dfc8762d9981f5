#!/usr/bin/env bash
# The fuzz runner must fail on a finding, keep the input under the build folder and print it.
# usage: runner_test.sh RUN_TARGET FAILING_FUZZER SEED_DIR
set -uo pipefail
runner=$1 fuzzer=$2 seeds=$3
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$runner" "$fuzzer" "$seeds" 5 >"$log" 2>&1
status=$?
fail() {
  echo "runner test: $*"
  cat "$log"
  exit 1
}
[ "$status" -ne 0 ] || fail "the run passed although the target failed"
kept="$(dirname "$(realpath "$fuzzer")")/findings/$(basename "$fuzzer")"
shopt -s nullglob
files=("$kept"/*)
[ ${#files[@]} -ge 1 ] || fail "no reproducer kept in $kept"
grep -qF "$(base64 "${files[0]}")" "$log" || fail "the reproducer is not printed in base64"
[ "$(head -c 4 "${files[0]}")" = fail ] || fail "the kept input is not the failing one"
echo "runner test: the finding failed the run (status $status) and ${files[0]} was kept"
