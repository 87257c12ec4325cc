#!/bin/bash
# CPU time the program uses while the time explorer sits paused for 5 s, and,
# for comparison, while it plays for 5 s. Read from /proc/PID/stat (user plus
# system time, in clock ticks) on a bare X server. A measurement, not a test.
set -u
binary="${1:-./build/src/app/tellura}"
display=:94
Xvfb $display -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$binary" explore >/dev/null 2>&1 &
app=$!
timeout 15 xdotool search --sync --onlyvisible --name "Explore in time" >/dev/null || { echo "no explorer window"; exit 1; }
sleep 1
ticks=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$app/stat"; }
ms() { echo $(( $1 * 1000 / ticks )); }

before=$(cpu); sleep 5; after=$(cpu)
echo "paused 5 s: $(ms $((after - before))) ms of CPU time"

xdotool mousemove 200 200 key space
before=$(cpu); sleep 5; after=$(cpu)
echo "playing 5 s: $(ms $((after - before))) ms of CPU time"
