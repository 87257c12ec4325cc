#!/bin/bash
# The real program under a bare X server, used with the keyboard alone:
# open the simulation from the intro window, set the coefficient to 0.20,
# launch a ray at 40 degrees, save the picture, and END.
set -u
binary="$1"
work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; [ -f "$work/app.log" ] && tail -20 "$work/app.log" >&2; exit 1; }
. "$(dirname "$0")/require_tools.sh"
. "$(dirname "$0")/xvfb.sh"
require_tools Xvfb xdotool import convert compare identify

start_xvfb 141 190 "$work/xvfb.log"
"$binary" >"$work/app.log" 2>&1 &
app=$!

wait_window() { timeout 15 xdotool search --sync --onlyvisible --name "$1" >/dev/null || fail "no window titled '$1'"; }
keys() { xdotool key --delay 120 "$@"; sleep 0.4; }

wait_window "waves due to a source located deep under the ground"
sleep 0.5
# The intro button has the focus: Enter opens the simulation.
keys Return
wait_window "refraction in a gradually changing index of refraction"
sleep 1
import -window root "$work/first.png"

# The picture has the focus; Tab goes to the angle button, the scale, END,
# then the coefficient. Up five times: 25 to 20, a rerun each.
keys Tab Tab Tab Tab
for _ in 1 2 3 4 5; do keys Up; done
sleep 0.5
import -window root "$work/coefficient.png"

# Back to the angle button; Space opens the dialog, the answer replaces -30.
keys shift+Tab shift+Tab shift+Tab
keys space
sleep 0.5
keys ctrl+a
xdotool type --delay 60 "40"
keys Return
sleep 0.5

# Ctrl+S asks where to save; the file name field has the focus.
keys ctrl+s
sleep 1
keys ctrl+a
xdotool type --delay 20 "$work/keyboard.png"
keys Return
for _ in $(seq 30); do [ -s "$work/keyboard.png" ] && break; sleep 0.2; done
[ -s "$work/keyboard.png" ] || fail "the picture was not saved"

# ---------------------------------------------------------------------------
# The explorer: Ctrl+E opens it, Space plays, Space pauses; the screen changes
# while it plays and stands still once paused.
explorer_title="Explore in time"
if [ -n "$explorer_title" ]; then
    keys ctrl+e
    wait_window "$explorer_title"
    import -window root "$work/explorer-0.png"
    keys space
    sleep 1.5
    import -window root "$work/explorer-1.png"
    keys space
    sleep 0.5
    import -window root "$work/explorer-2.png"
    sleep 1
    import -window root "$work/explorer-3.png"
    moved=$(compare -metric AE "$work/explorer-0.png" "$work/explorer-1.png" null: 2>&1 | cut -d' ' -f1)
    still=$(compare -metric AE "$work/explorer-2.png" "$work/explorer-3.png" null: 2>&1 | cut -d' ' -f1)
    [ "${moved%.*}" -gt 100 ] || fail "Space did not play the explorer"
    [ "${still%.*}" -eq 0 ] || fail "Space did not pause the explorer"
    # Ctrl+W closes it (no window manager here offers a key for that) and
    # the keys go back to the simulation window for END below.
    keys ctrl+w
    for _ in $(seq 30); do xdotool search --onlyvisible --name "^$explorer_title\$" >/dev/null 2>&1 || break; sleep 0.2; done
    xdotool search --onlyvisible --name "^$explorer_title\$" >/dev/null 2>&1 && fail "Ctrl+W did not close the explorer"
fi
# ---------------------------------------------------------------------------

# The saved picture is the one the command line draws for coefficient 0.20
# (scroll position 20) and a ray at 40 degrees, not at 0.25 or at 30 degrees.
# Compared by the front dots and the ray alone: the reruns on the way from
# 0.25 to 0.20 rightly leave their labels behind.
size=$(identify -format "%wx%h" "$work/keyboard.png")
"$binary" render --coefficient 20 --angle 40 --size "$size" --output "$work/expected.png" || fail "render failed"
"$binary" render --coefficient 25 --angle 40 --size "$size" --output "$work/old-coefficient.png"
"$binary" render --coefficient 20 --angle 30 --size "$size" --output "$work/other-angle.png"
dots_and_ray() {
    convert "$1" -alpha off -fill black -opaque white -fill white -opaque "rgb(55,255,0)" \
        -opaque "rgb(0,100,255)" -opaque "rgb(0,255,0)" -fill black +opaque white "$1.mask.png"
    echo "$1.mask.png"
}
differ() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1; }
saved=$(dots_and_ray "$work/keyboard.png")
same=$(differ "$saved" "$(dots_and_ray "$work/expected.png")")
coefficient=$(differ "$saved" "$(dots_and_ray "$work/old-coefficient.png")")
angle=$(differ "$saved" "$(dots_and_ray "$work/other-angle.png")")
echo "dots and ray pixels differing from 0.20 at 40°: $same, from 0.25 at 40°: $coefficient, from 0.20 at 30°: $angle"
[ "$same" -lt 100 ] || fail "the saved picture is not the one for 0.20 at 40°"
[ "$coefficient" -gt 500 ] || fail "the coefficient was not set to 0.20"
[ "$angle" -gt 200 ] || fail "the ray was not launched at 40°"

# The coefficient label changed with the keys (its column at 70.9 %, 27 % down).
convert "$work/first.png" -crop 120x60+900+210 +repage "$work/label-before.png"
convert "$work/coefficient.png" -crop 120x60+900+210 +repage "$work/label-after.png"
[ "$(differ "$work/label-before.png" "$work/label-after.png")" -gt 5 ] || fail "the coefficient label did not change"

# END: from the angle button, Tab to the scale, Tab to END, Enter.
keys Tab Tab Return
for _ in $(seq 50); do kill -0 $app 2>/dev/null || break; sleep 0.1; done
kill -0 $app 2>/dev/null && fail "the program is still running after END"
wait $app
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok"
