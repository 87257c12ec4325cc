# Sourced by the tests that run the real program under a bare X server, after
# the script has defined fail().
#
#   start_xvfb FIRST LAST LOG
#
# starts Xvfb (1280x800, 24 bits) on the first display from FIRST to LAST that
# no server holds, with its output in LOG; exports DISPLAY, sets xvfb to the
# server's process id for the script's clean-up, and returns once the server
# answers. The program then runs on it, not on Qt's offscreen platform.
start_xvfb() {
    local first=$1 last=$2 log=$3 display= n
    for n in $(seq "$first" "$last"); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
    done
    [ -n "$display" ] || fail "no free X display"
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$log" 2>&1 &
    xvfb=$!
    export DISPLAY="$display"
    for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
    xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"
    unset QT_QPA_PLATFORM
}
