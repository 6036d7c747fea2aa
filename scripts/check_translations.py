#!/usr/bin/env python3
"""Fails when the translations are behind the sources.

    check_translations.py LUPDATE SOURCE_DIR TS_FILE... [-- LUPDATE_OPTION...]

lupdate reads SOURCE_DIR into temporary copies of the .ts files (the files themselves are never
written), then every entry of each copy must have its translation: one that lupdate marks
unfinished (a new text, or one whose translation was never done), vanished or obsolete (a text the
sources no longer have), or that is empty, is listed and the check fails.
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

BAD_TYPES = {"unfinished", "vanished", "obsolete"}


def problems(ts_path):
    """(context, source, what) for every entry of a .ts file that is not a finished translation."""
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in BAD_TYPES:
                yield name, source, kind
                continue
            forms = translation.findall("numerusform")
            texts = [f.text for f in forms] if forms else [translation.text]
            if any(not t for t in texts):
                yield name, source, "empty"


def main(argv):
    if "--" in argv:
        split = argv.index("--")
        args, options = argv[:split], argv[split + 1 :]
    else:
        args, options = argv, []
    if len(args) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lupdate, source_dir, ts_files = args[0], args[1], args[2:]
    failed = False
    with tempfile.TemporaryDirectory(prefix="quotamira-ts-") as tmp:
        copies = []
        for ts in ts_files:
            copy = Path(tmp) / Path(ts).name
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run(
            [lupdate, *options, "-recursive", source_dir, "-ts", *map(str, copies)],
            capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            return 2
        for ts, copy in zip(ts_files, copies):
            for context, source, kind in problems(copy):
                print(f"{Path(ts).name}: {kind}: [{context}] {source}")
                failed = True
    if failed:
        print("Translate these entries: cmake --build build --target update_translations, then "
              "Qt Linguist (or an editor) on translations/*.ts.")
        return 1
    print(f"Every text has its translation in {', '.join(Path(t).name for t in ts_files)}.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
