#!/bin/bash
# The windows as a screen reader finds them: the real program in Greek under
# a bare X server, with its own session and accessibility buses; a Python
# client reads the tree over AT-SPI and listens for changes.
set -u
binary="$1"
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/require_tools.sh"
require_tools Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is not installed"

display=
for n in $(seq 191 240); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
timeout 120 dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$0/bus.log" 2>&1 &
    bus=$!
    sleep 1
    "$1" --language el >"$0/app.log" 2>&1 &
    app=$!
    /usr/bin/python3 "$2/a11y_atspi.py" "$app"
    status=$?
    kill $app $bus 2>/dev/null
    exit $status
' "$work" "$binary" "$here"
status=$?
[ "$status" -eq 0 ] || { tail -20 "$work/app.log" >&2; fail "the accessibility tree check failed ($status)"; }
echo "ok"
