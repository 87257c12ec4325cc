#!/bin/bash
# Builds the browser version into build-web/site/: the simulation core in
# WebAssembly (emscripten, through web/CMakeLists.txt), the table of
# translations made from the repository's .ts files, and the page's ES modules
# bundled with both into one classic script, tellura.js (esbuild, pinned in
# web/package-lock.json), so that the page opens from file:// as well.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten finds its JavaScript optimiser only through NODE_PATH.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
out=build-web
if [ ! -f "$out/cmake/CMakeCache.txt" ]; then
    emcmake cmake -S web -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$out/cmake" -j2
mkdir -p "$out/gen"
python3 web/tools/translations.py . "$out/gen/translations.json"
rm -rf "$out/site.new"
mkdir -p "$out/site.new"
cp web/site/index.html web/site/style.css web/site/manifest.webmanifest web/site/service-worker.js "$out/site.new/"
cp packaging/tellura.svg "$out/site.new/icon.svg"
# The two things the modules import by name are made by the build: the
# core's loader (with the WebAssembly inside) and the translations. The
# loader's Node branch requires fs and path, which the page never runs.
web/node_modules/.bin/esbuild web/site/app.js --bundle --format=iife --platform=browser \
    --target=es2022 --charset=utf8 --log-level=warning \
    --alias:tellura-core="./$out/cmake/tellura_core.js" \
    --alias:tellura-translations="./$out/gen/translations.json" \
    --external:fs --external:path \
    --outfile="$out/site.new/tellura.js"
rm -rf "$out/site"
mv "$out/site.new" "$out/site"
echo "built $out/site"
