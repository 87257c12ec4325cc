#!/bin/bash
# Time from starting tellura to its intro window being mapped on a bare X
# server, and the whole `tellura render` process; median of several runs.
set -u
binary="${1:-./build/src/app/tellura}"
runs="${2:-11}"
display=:93
Xvfb $display -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$binary" >/dev/null 2>&1 &
    app=$!
    until xdotool search --onlyvisible --name "waves due to a source" >/dev/null 2>&1; do sleep 0.002; done
    end=$(date +%s%N)
    kill $app; wait $app 2>/dev/null
    echo $(( (end - start) / 1000000 ))
done | median | sed 's/^/start to intro window shown, ms: /'

out=$(mktemp -d)
for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$binary" render --output "$out/p.png" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
done | median | sed 's/^/tellura render, whole process, ms: /'
rm -rf "$out"
