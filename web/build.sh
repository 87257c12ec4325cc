#!/bin/bash
# Builds the browser version into build-web/site/: the simulation core in
# WebAssembly (emscripten, through web/CMakeLists.txt), the page, and the
# table of translations made from the repository's .ts files.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds its JavaScript optimiser only through NODE_PATH.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
out=build-web
if [ ! -f "$out/cmake/CMakeCache.txt" ]; then
    emcmake cmake -S web -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$out/cmake" -j2
rm -rf "$out/site.new"
mkdir -p "$out/site.new"
cp web/site/* "$out/site.new/"
cp "$out/cmake/tellura_core.js" "$out/site.new/"
cp packaging/tellura.svg "$out/site.new/icon.svg"
python3 web/tools/translations.py . "$out/site.new/translations.js"
rm -rf "$out/site"
mv "$out/site.new" "$out/site"
echo "built $out/site"
