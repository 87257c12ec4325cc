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
    local first=$1 last=$2 log=$3 display= n ready answer=
    for n in $(seq "$first" "$last"); do
        if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
    done
    [ -n "$display" ] || fail "no free X display"
    # The server writes its display's number to this pipe once it takes
    # clients, and closes it unwritten if it cannot start.
    ready="$log.ready"
    rm -f "$ready"
    mkfifo "$ready" || fail "cannot make $ready"
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp -displayfd 3 3>"$ready" >"$log" 2>&1 &
    xvfb=$!
    read -r -t 30 answer <"$ready"
    rm -f "$ready"
    [ "$answer" = "${display#:}" ] || { tail -5 "$log" >&2; fail "Xvfb did not start on $display"; }
    export DISPLAY="$display"
    unset QT_QPA_PLATFORM
}
