#!/bin/bash
# Installs what building and testing the browser version needs on Debian 12,
# beyond scripts/install-deps.sh: emscripten (with its clang, binaryen and
# Node), Chromium for the page tests, and the tests' npm packages as pinned
# in web/package-lock.json. Does nothing when everything is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(emscripten chromium nodejs npm python3)
wanted=()
for p in "${packages[@]}"; do
    # Node.js may come from another source than Debian: a working node and npm will do.
    case "$p" in
        nodejs) command -v node >/dev/null && continue ;;
        npm) command -v npm >/dev/null && continue ;;
        python3) command -v python3 >/dev/null && continue ;;
    esac
    wanted+=("$p")
done
./scripts/apt-install-missing.sh "${wanted[@]}"
# npm ci again only when the lock file changed since the last install.
if ! cmp -s web/package-lock.json web/node_modules/.installed-from-lock 2>/dev/null; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-from-lock)
fi
