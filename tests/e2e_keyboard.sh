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
. "$(dirname "$0")/e2e_lib.sh"
require_tools Xvfb xdotool import convert compare identify

start_xvfb 141 190 "$work/xvfb.log"
"$binary" >"$work/app.log" 2>&1 &
app=$!

# The display hands a key to the window that has the keys when the key is
# pressed: a key meant for a dialog waits until the dialog has them. Keys
# within one window need no wait, the program takes them in order.
keys() { xdotool key --delay 120 "$@"; }
saved() { [ -s "$work/keyboard.png" ]; }
label_changed() { # the coefficient label's column on the screen differs from the first look
    import -window root "$work/coefficient.png"
    convert "$work/coefficient.png" -crop 120x60+900+210 +repage "$work/label-after.png"
    [ "$(pixels_differing "$work/label-before.png" "$work/label-after.png")" -gt 5 ]
}

wait_window "waves due to a source located deep under the ground"
intro=$window
# The intro button has the focus: Enter opens the simulation.
wait_keys "$intro" "the intro window"
keys Return
wait_window "refraction in a gradually changing index of refraction"
simulation=$window
wait_for 30 "the simulation window never showed its picture" shows_picture "$work/first.png"
# The coefficient label's column at 70.9 %, 27 % down.
convert "$work/first.png" -crop 120x60+900+210 +repage "$work/label-before.png"

# The picture has the focus; Tab goes to the angle button, the scale, END,
# then the coefficient. Up five times: 25 to 20, a rerun each.
wait_keys "$simulation" "the simulation window"
keys Tab Tab Tab Tab Up Up Up Up Up
wait_for 30 "the coefficient label did not change" label_changed

# Back to the angle button; Space opens the dialog, the answer replaces -30.
keys shift+Tab shift+Tab shift+Tab space
wait_window "^Tellura_P\$"
wait_keys "$window" "the angle dialog"
keys ctrl+a
xdotool type --delay 60 "40"
keys Return
# The dialog gives the keys back to the simulation window.
wait_keys "$simulation" "the simulation window after the angle dialog"

# Ctrl+S asks where to save; the file name field has the focus.
keys ctrl+s
wait_window "^Save the picture\$"
wait_keys "$window" "the Save dialog"
keys ctrl+a
xdotool type --delay 20 "$work/keyboard.png"
keys Return
wait_for 30 "the picture was not saved" saved
wait_keys "$simulation" "the simulation window after the Save dialog"

# ---------------------------------------------------------------------------
# The explorer: Ctrl+E opens it, Space plays, Space pauses; the screen changes
# while it plays and stands still once paused.
explorer_title="Explore in time"
if [ -n "$explorer_title" ]; then
    keys ctrl+e
    wait_window "^$explorer_title\$"
    wait_keys "$window" "the explorer"
    # The explorer drawn, standing still at its first time.
    wait_for 30 "the explorer's window never stood still" settled "$work/explorer-0.png"
    keys space
    wait_for 30 "Space did not play the explorer" changed_from "$work/explorer-0.png" "$work/explorer-1.png" 100
    keys space
    # Paused, the screen stops changing, and then stays so.
    wait_for 30 "Space did not pause the explorer" settled "$work/explorer-2.png"
    stays_still 1 "$work/explorer-2.png" || fail "Space did not pause the explorer"
    # Ctrl+W closes it (no window manager here offers a key for that) and
    # the keys go back to the simulation window for END below.
    keys ctrl+w
    wait_for 30 "Ctrl+W did not close the explorer" window_gone "^$explorer_title\$"
    wait_keys "$simulation" "the simulation window after the explorer"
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
differ() { pixels_differing "$@"; }
saved=$(dots_and_ray "$work/keyboard.png")
same=$(differ "$saved" "$(dots_and_ray "$work/expected.png")")
coefficient=$(differ "$saved" "$(dots_and_ray "$work/old-coefficient.png")")
angle=$(differ "$saved" "$(dots_and_ray "$work/other-angle.png")")
echo "dots and ray pixels differing from 0.20 at 40°: $same, from 0.25 at 40°: $coefficient, from 0.20 at 30°: $angle"
[ "$same" -lt 100 ] || fail "the saved picture is not the one for 0.20 at 40°"
[ "$coefficient" -gt 500 ] || fail "the coefficient was not set to 0.20"
[ "$angle" -gt 200 ] || fail "the ray was not launched at 40°"

# END: from the angle button, Tab to the scale, Tab to END, Enter.
keys Tab Tab Return
wait_for 30 "the program is still running after END" program_ended $app
wait $app
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "ok"
