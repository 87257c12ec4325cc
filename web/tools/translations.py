#!/usr/bin/env python3
"""Turns the repository's Qt translation files (.ts) into the page's table of
translations, so that the page and the desktop share one source of texts.

    translations.py REPOSITORY OUTPUT.json

The output is JSON: {language: {"byContext": {context: {source: text}},
"bySource": {source: text}}}, which the page's bundle takes in at build time.

Every .ts file under REPOSITORY (build folders and node_modules left out)
adds the language named by its TS element (language="el_GR" -> "el") or, when
that is missing, by the end of its file name (tellura_el.ts -> "el"). Finished
and unfinished translations are taken, as the desktop's lrelease takes them;
obsolete and vanished ones are not. With no .ts file the table is empty and
the page is English only.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

SKIPPED_FOLDERS = {"node_modules", ".git"}


def find_ts_files(root):
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            d for d in subfolders if d not in SKIPPED_FOLDERS and not d.startswith("build")
        )
        found.extend(os.path.join(folder, f) for f in sorted(files) if f.endswith(".ts"))
    return found


def language_of(path, tree):
    code = tree.getroot().get("language") or ""
    if not code:
        match = re.search(r"_([A-Za-z]{2,3})(?:_[A-Za-z]+)?\.ts$", os.path.basename(path))
        code = match.group(1) if match else ""
    return code.split("_")[0].split("-")[0].lower()


def message_translation(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("obsolete", "vanished"):
        return None
    forms = translation.findall("numerusform")
    text = forms[0].text if forms else translation.text
    return text or None


def read_ts(path):
    """The (context, source, translation) triples of one file, or None when
    the file is not a Qt translation file (TypeScript shares the ending)."""
    try:
        tree = ET.parse(path)
    except ET.ParseError:
        return None, None
    if tree.getroot().tag != "TS":
        return None, None
    entries = []
    for context in tree.getroot().findall("context"):
        name = context.findtext("name") or ""
        for message in context.findall("message"):
            source = message.findtext("source")
            text = message_translation(message)
            if source and text:
                entries.append((name, source, text))
    return language_of(path, tree), entries


def build_table(root):
    table = {}
    for path in find_ts_files(root):
        language, entries = read_ts(path)
        if not language or entries is None or language == "en":
            continue
        lang = table.setdefault(language, {"byContext": {}, "bySource": {}})
        for context, source, text in entries:
            lang["byContext"].setdefault(context, {})[source] = text
            lang["bySource"].setdefault(source, text)
    return table


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    table = build_table(argv[1])
    body = json.dumps(table, ensure_ascii=False, indent=1, sort_keys=True)
    with open(argv[2], "w", encoding="utf-8") as out:
        out.write(body + "\n")
    languages = ", ".join(sorted(table)) or "none"
    print(f"translations: {languages}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
