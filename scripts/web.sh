#!/bin/bash
# Installs what is missing, builds the browser version into build-web/site/
# and serves that folder on 127.0.0.1 (port 8000, or PORT).
#   ./scripts/web.sh            build and serve
#   ./scripts/web.sh --build    build only
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-web-deps.sh
./web/build.sh
[ "${1:-}" = "--build" ] && exit 0
port="${PORT:-8000}"
echo "Tellura in the browser: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/site "$port"
