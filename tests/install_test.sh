#!/bin/bash
# Installs into a temporary prefix and builds the .deb; checks that both hold
# the program, its menu entry, icon, description, manual page, changelog and
# copyright, and that lintian finds no error in the package.
set -u
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
. "$(dirname "$0")/require_tools.sh"
require_tools cpack dpkg-deb

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install failed"; }
for f in bin/tellura share/applications/tellura.desktop share/icons/hicolor/scalable/apps/tellura.svg \
         share/metainfo/org.tellura.Tellura.metainfo.xml share/man/man1/tellura.1.gz \
         share/doc/tellura/copyright share/doc/tellura/changelog.gz; do
    [ -s "$work/prefix/$f" ] || fail "$f is not installed"
done
"$work/prefix/bin/tellura" --version | grep -q '^tellura ' || fail "the installed binary does not run"
# The manual page is made from --help and must read without complaint.
zcat "$work/prefix/share/man/man1/tellura.1.gz" | grep -q -- 'tellura render \\-\\-output' \
    || fail "the manual page does not hold the command line's help"
if command -v groff >/dev/null; then
    warnings=$(zcat "$work/prefix/share/man/man1/tellura.1.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "the manual page has roff warnings: $warnings"
fi
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$work/prefix/share/applications/tellura.desktop" || fail "the .desktop entry is not valid"
fi

(cd "$build" && cpack -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no .deb was built"
contents=$(dpkg-deb -c "$deb")
for f in ./usr/bin/tellura ./usr/share/applications/tellura.desktop ./usr/share/icons/hicolor/scalable/apps/tellura.svg \
         ./usr/share/metainfo/org.tellura.Tellura.metainfo.xml ./usr/share/man/man1/tellura.1.gz \
         ./usr/share/doc/tellura/copyright ./usr/share/doc/tellura/changelog.gz; do
    grep -q " $f\$" <<<"$contents" || fail "$f is missing from the .deb"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -q libqt6widgets6 <<<"$depends" || fail "the .deb does not depend on Qt Widgets: $depends"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 2 ] || fail "the .deb has no extended description"
command -v lintian >/dev/null || fail "lintian is not installed (scripts/install-deps.sh installs it)"
# Errors fail; warnings and notes are shown for whoever reads the log.
lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian found errors in the .deb"; }
grep -v 'running with root privileges' "$work/lintian.log" || true
echo "ok: $(basename "$deb")"
