#!/bin/bash
# Installs what is missing, builds Tellura and starts it. Without a display it
# starts a virtual X server for the program and stops it when the program ends.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target tellura
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting on a virtual one (Xvfb :77)."
    Xvfb :77 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
    export DISPLAY=:77
    sleep 1
    status=0
    ./build/src/app/tellura "$@" || status=$?
    exit "$status"
fi
exec ./build/src/app/tellura "$@"
