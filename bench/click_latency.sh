#!/bin/bash
# Click latency as a user feels it, on a bare X server of the given size:
# 30 clicks on the coefficient scroll bar's arrows of the real program (each
# a rerun and redraw), timed to the last repaint, and 30 clicks on a plain Qt
# window that only repaints a ready image (the floor), in the same run.
# CLICKS=N in the environment clicks N times instead.
#
#   bench/click_latency.sh [BUILD] [WxH] [SCALE]
#   bench/click_latency.sh build 1920x1080 1
#   bench/click_latency.sh build 3840x2160 2      (QT_SCALE_FACTOR=2)
set -u
build="${1:-build}"
size="${2:-1920x1080}"
scale="${3:-1}"
display=
for n in $(seq 150 199); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display" >&2; exit 1; }
Xvfb "$display" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null' EXIT
export DISPLAY="$display" QT_SCALE_FACTOR="$scale"
unset QT_QPA_PLATFORM
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Places in the windows' own pixels: the layout follows the logical screen
# (1920x1080 at both sizes here), scaled by QT_SCALE_FACTOR.
at() { echo "$(( $1 * scale )),$(( $2 * scale ))"; }

"$build/bench/plain_window" >/dev/null 2>&1 &
app=$!
printf 'plain Qt window, %s, scale %s: ' "$size" "$scale"
"$build/bench/click_latency" "plain window" "$(at 600 400)" --clicks ${CLICKS:-30}
kill $app; wait $app 2>/dev/null

"$build/src/app/tellura" >/dev/null 2>&1 &
app=$!
timeout 15 xdotool search --sync --onlyvisible --name "waves due to a source" >/dev/null || { echo "no intro window" >&2; exit 1; }
sleep 0.5
xdotool mousemove $(( 628 * scale )) $(( 40 * scale )) click 1
timeout 15 xdotool search --sync --onlyvisible --name "refraction in a gradually" >/dev/null || { echo "no simulation window" >&2; exit 1; }
sleep 1
# The coefficient scroll bar's upper and lower arrows in turn: 24, 25, 24, ...
printf 'tellura coefficient arrows, %s, scale %s: ' "$size" "$scale"
"$build/bench/click_latency" "refraction in a gradually" "$(at 1373 416)" "$(at 1373 524)" --clicks ${CLICKS:-30}
