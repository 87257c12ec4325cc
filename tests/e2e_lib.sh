# Sourced by the tests that use the real program under a bare X server, after
# the script has defined fail().
#
# A step waits for the state it needs (a window shown, the keys in a window,
# the picture drawn, a file written), never for a fixed time: a fixed pause
# is too short on a slow machine and wasted on a fast one. Every wait has a
# deadline after which the test fails with its message; no step is ever done
# a second time.

# The time now in microseconds (whatever the locale's decimal sign).
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# wait_for SECONDS MESSAGE COMMAND [ARG...]
# Returns once COMMAND succeeds; fails the test with MESSAGE when it has not
# within SECONDS. COMMAND is asked again every 50 ms, which is how often the
# state is looked at, not something waited for.
wait_for() {
    local seconds=$1 message=$2
    shift 2
    local deadline=$(($(now_us) + seconds * 1000000))
    until "$@"; do
        [ "$(now_us)" -lt "$deadline" ] || fail "$message"
        sleep 0.05
    done
}

# The first visible window whose title matches the pattern, if any.
visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
window_shown() { [ -n "$(visible_window "$1")" ]; }
window_gone() { [ -z "$(visible_window "$1")" ]; }

# wait_window TITLE: sets window to the id of the visible window whose title
# matches TITLE (a pattern), once there is one.
wait_window() {
    wait_for 30 "no window titled '$1'" window_shown "$1"
    window=$(visible_window "$1")
}

# has_keys ID: the display sends the keys to that window. Without a window
# manager the program gives its windows the keys itself; until it first
# does, the keys go to the window under the pointer (focus "PointerRoot",
# window 1).
has_keys() {
    local focus
    focus=$(xdotool getwindowfocus -f 2>/dev/null)
    [ "$focus" = "$1" ] && return 0
    [ "$focus" = 1 ] && [ "$(xdotool getmouselocation --shell 2>/dev/null | sed -n 's/^WINDOW=//p')" = "$1" ]
}

# wait_keys ID WHAT: until the keys go to window ID (WHAT names it).
wait_keys() { wait_for 30 "the keys never went to $2" has_keys "$1"; }

# pixels_differing A B: how many pixels of two pictures differ.
pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1 | cut -d. -f1; }

# count_colour FILE COLOUR: how many pixels are exactly that colour.
count_colour() {
    convert "$1" -alpha off -fill black +opaque "$2" -fill white -opaque "$2" -format "%[fx:round(mean*w*h)]" info:
}

# shows_picture FILE: takes the screen into FILE and tells whether the
# simulation's picture is on it (its ground colour covers most of the area).
shows_picture() {
    import -window root "$1"
    [ "$(count_colour "$1" "rgb(140,195,120)")" -gt 300000 ]
}

# changed_from BEFORE AFTER MORE: takes the screen into AFTER and tells
# whether more than MORE of its pixels differ from BEFORE.
changed_from() {
    import -window root "$2"
    [ "$(pixels_differing "$1" "$2")" -gt "$3" ]
}

# settled FILE: takes the screen into FILE and tells whether it is the same
# as the one taken into FILE the time before: the screen has stopped
# changing. Taking the screen lasts far longer than a frame of playback.
settled() {
    import -window root "png:$1.next"
    if [ -f "$1" ] && [ "$(pixels_differing "$1" "$1.next")" -eq 0 ]; then
        rm -f "$1.next"
        return 0
    fi
    mv "$1.next" "$1"
    return 1
}

# stays_still SECONDS FILE: watches the screen for SECONDS; fails at the
# first look that differs from FILE. That nothing changes can only be seen
# over a time, so this is the one place a test spends a set time.
stays_still() {
    local deadline=$(($(now_us) + $1 * 1000000)) changed
    while [ "$(now_us)" -lt "$deadline" ]; do
        import -window root "png:$2.look"
        changed=$(pixels_differing "$2" "$2.look")
        [ "$changed" -eq 0 ] || { echo "pixels changed while paused: $changed"; return 1; }
    done
    echo "pixels changed while paused: 0"
}

# program_ended PID: the program's process is gone.
program_ended() { ! kill -0 "$1" 2>/dev/null; }
