#!/bin/bash
# Tests of the browser version: the WebAssembly core against the desktop's
# command line and recorder under Node, then the page in headless Chromium
# against the desktop's pictures. Needs the desktop build (its tellura and
# tests/recorded_calls):
#   web/test.sh [BUILD_FOLDER]        (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build}" && pwd)"
export TELLURA="$build/src/app/tellura"
export RECORDED_CALLS="$build/tests/recorded_calls"
for f in "$TELLURA" "$RECORDED_CALLS"; do
    [ -x "$f" ] || { echo "web/test.sh: $f is missing; build the desktop first" >&2; exit 2; }
done
./scripts/install-web-deps.sh
./web/build.sh
export SITE="$PWD/build-web/site"
cd web
npx --no-install eslint .
# The page's own code on its own: the replayer, the links, the texts.
node --test test/unit/*.test.mjs
node --test --test-concurrency=1 test/core.test.js test/translations.test.js
# The page tests run twice in a row and must pass both times: a test that
# passes only now and then is a fault of its own.
for run in 1 2; do
    echo "page tests, run $run of 2"
    node --test --test-concurrency=1 test/page.test.js
done
