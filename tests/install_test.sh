#!/bin/bash
# Installs into a temporary prefix and builds the .deb; checks that both hold
# the program, its menu entry, icon and description.
set -u
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/require_tools.sh"
require_tools cpack dpkg-deb

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }
for f in bin/tellura share/applications/tellura.desktop share/icons/hicolor/scalable/apps/tellura.svg \
         share/metainfo/org.tellura.Tellura.metainfo.xml; do
    [ -s "$work/prefix/$f" ] || fail "$f is not installed"
done
"$work/prefix/bin/tellura" --version | grep -q '^tellura ' || fail "the installed binary does not run"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/prefix/share/applications/tellura.desktop" || fail "the .desktop entry is not valid"
fi

(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb was built"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tellura ./usr/share/applications/tellura.desktop ./usr/share/icons/hicolor/scalable/apps/tellura.svg \
         ./usr/share/metainfo/org.tellura.Tellura.metainfo.xml; do
    grep -q " $f\$" <<<"$contents" || fail "$f is missing from the .deb"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "the .deb does not depend on Qt Widgets: $depends"
echo "ok: $(basename "$deb")"
