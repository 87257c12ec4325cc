#!/bin/bash
# Compiles the locales that the tests run under into a folder of their own
# (used through LOCPATH), so that no system-wide locale set-up is needed.
set -eu
out="$1"
mkdir -p "$out"
for name in de_DE el_GR; do
    [ -d "$out/$name.UTF-8" ] && continue
    # localedef warns about details of the locale sources; the result is usable.
    localedef -i "$name" -f UTF-8 "$out/$name.UTF-8" >/dev/null 2>&1 || [ -d "$out/$name.UTF-8" ] || {
        echo "FAIL: could not compile $name.UTF-8 (is the locales package installed?)" >&2
        exit 1
    }
done
# The C library must now write numbers with the locale's decimal comma.
[ "$(LOCPATH="$out" LC_ALL=de_DE.UTF-8 locale decimal_point 2>/dev/null)" = "," ] || {
    echo "FAIL: the compiled de_DE.UTF-8 is not used" >&2
    exit 1
}
echo "locales ready in $out"
