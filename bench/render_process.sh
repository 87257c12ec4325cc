#!/bin/bash
# The whole `tellura render` process against its floor, a Qt program that
# starts offscreen and draws one line of text, alternating the two in one
# run; medians of RUNS each, in milliseconds, and their ratio.
#
#   bench/render_process.sh [BUILD] [RUNS] [render options...]
#   bench/render_process.sh build 21 --size 1920x1080
set -u
build="${1:-build}"
runs="${2:-21}"
shift 2 2>/dev/null
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--size 1920x1080)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
now() { date +%s%N; }

: >"$out/floor" ; : >"$out/render"
for _ in $(seq "$runs"); do
    start=$(now); "$build/bench/render_floor" >/dev/null 2>&1; end=$(now)
    echo $(( (end - start) / 10000 )) >>"$out/floor"
    start=$(now); "$build/src/app/tellura" render --output "$out/p.png" "${options[@]}" >/dev/null 2>&1; end=$(now)
    echo $(( (end - start) / 10000 )) >>"$out/render"
done
floor=$(median <"$out/floor")
render=$(median <"$out/render")
awk -v f="$floor" -v r="$render" -v o="${options[*]}" 'BEGIN {
    printf "floor (offscreen Qt, one line of text): %.1f ms\n", f / 100
    printf "tellura render %s --output p.png: %.1f ms (%.2f x floor)\n", o, r / 100, r / f }'
