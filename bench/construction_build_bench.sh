#!/usr/bin/env bash
# Building a one-file construction against the installed package, as the tutorial does it with
# g++ and pkg-config, against compiling and linking a one-file Qt Widgets program of about the
# same length (bench/floor_two_windows.cpp), in turn, ROUNDS times (default 10): the medians and
# their ratio.
# usage: construction_build_bench.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$1 rounds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/stage" >/dev/null
construction=("$here/../examples/demonstration.cpp"
  $(PKG_CONFIG_PATH=$work/stage/lib/pkgconfig pkg-config --define-prefix --cflags --libs quavenor))
floor=("$here/floor_two_windows.cpp" -fPIC $(pkg-config --cflags --libs Qt6Widgets))

millis() { date +%s%N | cut -c1-13; }
times_a=() times_b=()
for _ in $(seq "$rounds"); do
  t=$(millis); g++ -std=c++20 "${construction[@]}" -o "$work/construction"; times_a+=($(($(millis) - t)))
  t=$(millis); g++ -std=c++20 "${floor[@]}" -o "$work/floor"; times_b+=($(($(millis) - t)))
done
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }
a=$(median "${times_a[@]}") b=$(median "${times_b[@]}")
echo "construction (g++ and pkg-config): median $a ms"
echo "Qt Widgets program of the same length: median $b ms"
awk -v a="$a" -v b="$b" 'BEGIN { printf "ratio of the medians: %.2f\n", a / b }'
