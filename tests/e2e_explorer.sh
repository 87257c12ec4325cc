#!/bin/bash
# The time explorer as a person meets it, under a bare X server: the
# simulation window's EXPLORE IN TIME button opens it, Space plays (the
# screen changes from one look to the next) and Space again pauses (it stops
# changing).
set -u
binary="$1"
work=$(mktemp -d)
app=
xvfb=
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; [ -f "$work/app.log" ] && tail -20 "$work/app.log" >&2; exit 1; }
. "$(dirname "$0")/require_tools.sh"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import compare

start_xvfb 141 190 "$work/xvfb.log"
"$binary" >"$work/app.log" 2>&1 &
app=$!

wait_window "waves due to a source located deep under the ground"
xdotool mousemove 628 40 click 1 # the intro button at its design place
wait_window "refraction in a gradually changing index of refraction"
# The button below is clicked where the drawn window has it.
wait_for 30 "the simulation window never showed its picture" shows_picture "$work/simulation.png"

# EXPLORE IN TIME: from 70.9 % across to the right edge, at the foot of the
# column (600 twips tall, 120 twips above the bottom edge at 96 dpi).
xdotool mousemove $((1280 * 709 / 1000 + 60)) $((800 - 8 - 20)) click 1
wait_for 30 "the button did not open the explorer" window_shown "^Explore in time\$"
explorer=$(visible_window "^Explore in time\$")
xdotool windowfocus --sync "$explorer" 2>/dev/null || xdotool windowactivate --sync "$explorer"
eval "$(xdotool getwindowgeometry --shell "$explorer")"
# The pointer rests over the explorer's scene, so that keys go to it.
xdotool mousemove $((X + 100)) $((Y + 100))
# The explorer drawn, standing still at its first time.
wait_for 30 "the explorer's window never stood still" settled "$work/paused0.png"

xdotool key space
wait_for 30 "the screen did not change after Space" changed_from "$work/paused0.png" "$work/play1.png" 200
wait_for 30 "the screen did not change while playing" changed_from "$work/play1.png" "$work/play2.png" 200
echo "pixels changed while playing: $(pixels_differing "$work/play1.png" "$work/play2.png")" \
    "(since the start: $(pixels_differing "$work/paused0.png" "$work/play1.png"))"

xdotool key space
# Paused, the screen stops changing, and then stays so.
wait_for 30 "the screen kept changing after the second Space" settled "$work/pause1.png"
stays_still 1 "$work/pause1.png" || fail "the screen kept changing after the second Space"

kill -0 $app 2>/dev/null || fail "the program ended"
echo "ok"
