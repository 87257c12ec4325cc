#!/usr/bin/env python3
"""Fails when a catalogue is not complete: a message without a finished
translation, one that no source uses any more, placeholders or keyboard
accelerators that differ from the English, or (for the program's own
catalogue) a text in the sources that the catalogue lacks. The last is found
by running lupdate over a copy, so the repository's file is never touched."""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%\d")


def messages(path):
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def problems(path):
    found = []
    for context, message in messages(path):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        where = f"{path}: {context}: {source[:60]!r}"
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "vanished", "obsolete", "missing"):
            found.append(f"{where}: {kind}")
            continue
        # A message with a count (%n) has one text per plural form.
        if message.get("numerus") == "yes":
            texts = [form.text or "" for form in translation.iter("numerusform")]
        else:
            texts = [translation.text or ""]
        for text in texts or [""]:
            if not text.strip():
                found.append(f"{where}: empty translation")
                continue
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                found.append(f"{where}: placeholders differ: {text[:60]!r}")
            if ("&" in source.replace("&&", "")) != ("&" in text.replace("&&", "")):
                found.append(f"{where}: keyboard accelerator added or lost: {text[:60]!r}")
            if "%n" in source and "%n" not in text:
                found.append(f"{where}: the count %n is lost: {text[:60]!r}")
    return found


def keys(path):
    return sorted((context, message.findtext("source"), message.findtext("comment") or "")
                  for context, message in messages(path))


def missing_from_sources(catalogue, lupdate, sources, include, options):
    with tempfile.TemporaryDirectory() as folder:
        copy = f"{folder}/copy.ts"
        shutil.copyfile(catalogue, copy)
        listing = f"{folder}/sources.lst"
        with open(sources) as given, open(listing, "w") as out:
            out.write(given.read())
        run = subprocess.run([lupdate, *options, "-I", include, f"@{listing}", "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            return [f"lupdate failed: {run.stderr.strip()}"]
        found = []
        before, after = set(keys(catalogue)), set(keys(copy))
        for context, source, _ in sorted(after - before):
            found.append(f"{catalogue}: {context}: {source[:60]!r}: in the sources but not in the catalogue")
        for context, source, _ in sorted(before - after):
            found.append(f"{catalogue}: {context}: {source[:60]!r}: in the catalogue but in no source")
        return found + [p.replace(copy, catalogue) for p in problems(copy)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True, help="file listing the translated sources, one a line")
    parser.add_argument("--include", required=True)
    parser.add_argument("--program-catalogue", required=True)
    parser.add_argument("catalogues", nargs="+")
    args = parser.parse_args()
    options = ["-locations", "none", "-no-ui-lines"]
    found = []
    for catalogue in args.catalogues:
        found += problems(catalogue)
    found += missing_from_sources(args.program_catalogue, args.lupdate, args.sources, args.include, options)
    for problem in dict.fromkeys(found):
        print("FAIL:", problem)
    if found:
        return 1
    print(f"ok: {len(args.catalogues)} catalogues complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
