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
. "$(dirname "$0")/xvfb.sh"
require_tools Xvfb xdotool dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is not installed"

start_xvfb 191 240 "$work/xvfb.log"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 NO_AT_BRIDGE=0
timeout 120 dbus-run-session -- bash -c '
    bus=
    fail() { echo "FAIL: $*" >&2; kill $bus 2>/dev/null; exit 1; }
    . "$2/e2e_lib.sh"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$0/bus.log" 2>&1 &
    bus=$!
    # The program asks the launcher for the accessibility bus: it starts
    # once the launcher holds its name on the session bus.
    launcher_ready() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"
    }
    wait_for 30 "the accessibility bus launcher never answered" launcher_ready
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
