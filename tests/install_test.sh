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

# A lesson is known by its type and opens with the program, as on a system
# where the package is installed: the type database and the applications'
# cache are made for the prefix as the package's triggers make them for /usr.
for f in share/mime/packages/tellura-lesson.xml share/tellura/lessons/why-rays-bend.tellura \
         share/tellura/lessons/why-rays-bend.el.tellura share/tellura/lessons/crust-and-mantle.worksheet.pdf \
         share/tellura/lessons/crust-and-mantle.key.pdf; do
    [ -s "$work/prefix/$f" ] || fail "$f is not installed"
done
require_tools update-mime-database update-desktop-database xdg-mime gio
XDG_DATA_DIRS="$work/prefix/share:/usr/share" update-mime-database "$work/prefix/share/mime" || fail "the lesson type is not a valid shared-mime-info package"
update-desktop-database "$work/prefix/share/applications" || fail "update-desktop-database failed"
# xdg-mime asks the desktop's own library; without a desktop it asks file(1),
# which reads contents, not names.
lesson_type() { XDG_DATA_DIRS="$work/prefix/share:/usr/share" XDG_DATA_HOME="$work/home" XDG_CURRENT_DESKTOP=GNOME xdg-mime "$@"; }
type=$(lesson_type query filetype "$work/prefix/share/tellura/lessons/why-rays-bend.tellura")
[ "$type" = application/x-tellura-lesson ] || fail "xdg-mime finds the type of a lesson to be '$type'"
default=$(lesson_type query default application/x-tellura-lesson)
[ "$default" = tellura.desktop ] || fail "lessons open with '$default', not tellura.desktop"
"$work/prefix/bin/tellura" lesson --check "$work/prefix/share/tellura/lessons/crust-and-mantle.tellura" >/dev/null \
    || fail "an installed lesson does not check"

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
