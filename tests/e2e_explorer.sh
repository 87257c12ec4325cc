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

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/require_tools.sh"
. "$(dirname "$0")/xvfb.sh"
require_tools Xvfb xdotool import compare

start_xvfb 141 190 "$work/xvfb.log"
"$binary" >"$work/app.log" 2>&1 &
app=$!

wait_window() { timeout 15 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }
changed() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

[ -n "$(wait_window "waves due to a source located deep under the ground")" ] || fail "no intro window"
sleep 0.5
xdotool mousemove 628 40 click 1 # the intro button at its design place
[ -n "$(wait_window "refraction in a gradually changing index of refraction")" ] || fail "no simulation window"
sleep 1

# EXPLORE IN TIME: from 70.9 % across to the right edge, at the foot of the
# column (600 twips tall, 120 twips above the bottom edge at 96 dpi).
xdotool mousemove $((1280 * 709 / 1000 + 60)) $((800 - 8 - 20)) click 1
explorer=$(wait_window "Explore in time")
[ -n "$explorer" ] || { tail -20 "$work/app.log" >&2; fail "the button did not open the explorer"; }
sleep 0.5
xdotool windowfocus --sync "$explorer" 2>/dev/null || xdotool windowactivate --sync "$explorer"
eval "$(xdotool getwindowgeometry --shell "$explorer")"
# The pointer rests over the explorer's scene, so that keys go to it.
xdotool mousemove $((X + 100)) $((Y + 100))
sleep 0.3
import -window root "$work/paused0.png"

xdotool key space
sleep 0.6
import -window root "$work/play1.png"
sleep 0.8
import -window root "$work/play2.png"
playing=$(changed "$work/play1.png" "$work/play2.png")
started=$(changed "$work/paused0.png" "$work/play1.png")
echo "pixels changed while playing: $playing (since the start: $started)"
[ "${playing%.*}" -gt 200 ] || fail "the screen did not change while playing"

xdotool key space
sleep 0.4
import -window root "$work/pause1.png"
sleep 1
import -window root "$work/pause2.png"
paused=$(changed "$work/pause1.png" "$work/pause2.png")
echo "pixels changed while paused: $paused"
[ "${paused%.*}" -eq 0 ] || fail "the screen kept changing after the second Space"

kill -0 $app 2>/dev/null || fail "the program ended"
echo "ok"
