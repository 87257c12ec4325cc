#!/bin/bash
# The command line writes the same bytes whatever the system locale: its
# numbers, messages, CSV and pictures never follow LANG or LC_ALL.
set -u
binary=$(realpath "$1")
locales=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

run_all() { # locale -> outputs in $work/$locale
    local out="$work/$1"
    mkdir -p "$out"
    local run=(env LOCPATH="$locales" LC_ALL="$1" LANG="$1" "$binary")
    (
        cd "$out" || exit 1
        "${run[@]}" --help >help.txt 2>&1
        "${run[@]}" fronts --coefficient 20 >fronts.csv 2>&1
        "${run[@]}" ray --angle 12.5 --angle -40.25 >ray.csv 2>&1
        "${run[@]}" exact --coefficient -5 --angle 33.3 >exact.csv 2>&1
        "${run[@]}" ray --angle 12,5 >bad-angle.txt 2>&1; echo "status $?" >>bad-angle.txt
        "${run[@]}" render --angle -30 --exact --size 320x240 --output picture.png >render.txt 2>&1
        "${run[@]}" render --angle 7.5 --rescale 40 --size 320x240 --output picture.svg >>render.txt 2>&1
        "${run[@]}" --language xx >language.txt 2>&1; echo "status $?" >>language.txt
        # Reasons a file is refused, which the windows show translated.
        "${run[@]}" render --size 320x240 --output missing/picture.png >refused.txt 2>&1; echo "status $?" >>refused.txt
        mkdir -p taken && touch taken/kept
        "${run[@]}" frames --output-dir taken --step 25 >>refused.txt 2>&1; echo "status $?" >>refused.txt
    )
}

for name in C.UTF-8 de_DE.UTF-8 el_GR.UTF-8; do
    run_all "$name"
done
# The foreign locales really are in force for the C library.
[ "$(LOCPATH="$locales" LC_ALL=el_GR.UTF-8 locale decimal_point)" = "," ] || fail "el_GR.UTF-8 is not in force"
grep -q "12.5" "$work/C.UTF-8/ray.csv" || fail "no ray output: $(head -3 "$work/C.UTF-8/ray.csv")"
grep -q "status 2" "$work/C.UTF-8/bad-angle.txt" || fail "a comma in --angle was accepted"
[ -s "$work/C.UTF-8/picture.png" ] && [ -s "$work/C.UTF-8/picture.svg" ] || fail "no pictures rendered"
grep -q "does not exist" "$work/C.UTF-8/refused.txt" && grep -q "already holds files" "$work/C.UTF-8/refused.txt" ||
    fail "the refusals are not in English: $(cat "$work/C.UTF-8/refused.txt")"
for name in de_DE.UTF-8 el_GR.UTF-8; do
    for file in help.txt fronts.csv ray.csv exact.csv bad-angle.txt render.txt picture.png picture.svg language.txt \
        refused.txt; do
        cmp -s "$work/C.UTF-8/$file" "$work/$name/$file" || fail "$file differs under $name"
    done
done
echo "ok: the command line writes the same bytes under C.UTF-8, de_DE.UTF-8 and el_GR.UTF-8"
