#!/bin/bash
# Starts the real program under a bare X server and uses it as a person
# would: the intro button, a look at the picture, one arrow click on the
# coefficient scroll bar, and END.
set -u
binary="$1"
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/require_tools.sh"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import convert compare

start_xvfb 90 140 "$work/xvfb.log"
"$binary" >"$work/app.log" 2>&1 &
app=$!

wait_window "waves due to a source located deep under the ground"
# The intro button, at its design place: 7680 and 120 twips, 3495 x 975 twips.
xdotool mousemove 628 40 click 1
wait_window "refraction in a gradually changing index of refraction"
wait_for 30 "the simulation window never showed its picture" shows_picture "$work/first.png"

ground=$(count_colour "$work/first.png" "rgb(140,195,120)")
fronts=$(count_colour "$work/first.png" "rgb(0,255,0)")
ray=$(count_colour "$work/first.png" "rgb(55,255,0)")
echo "ground $ground, front dots $fronts, ray $ray"
[ "$ground" -gt 300000 ] || fail "too little ground colour: $ground"
[ "$fronts" -gt 50 ] || fail "no green front dots: $fronts"
[ "$ray" -gt 100 ] || fail "no ray: $ray"
# The labels' column at 70.9 % of the width holds text.
convert "$work/first.png" -crop 100x60+908+170 +repage "$work/labels.png"
dark=$(convert "$work/labels.png" -colorspace gray -threshold 50% -negate -format "%[fx:round(mean*w*h)]" info:)
[ "$dark" -gt 20 ] || fail "the coefficient label shows no text"

# The lower arrow of the coefficient scroll bar: 70.9 % across, 38 % down, 1815 twips tall.
xdotool mousemove 919 417 click 1
wait_for 30 "the picture did not change after the coefficient step" \
    changed_from "$work/first.png" "$work/second.png" 1000
echo "pixels changed by the coefficient step: $(pixels_differing "$work/first.png" "$work/second.png")"

# END, at 4920 and 480 twips, 1455 x 855 twips.
xdotool mousemove 376 60 click 1
wait_for 30 "the program is still running after END" program_ended $app
wait $app
status=$?
[ "$status" -eq 0 ] || { tail -60 "$work/app.log" >&2; fail "the program ended with status $status"; }
echo "ok"
