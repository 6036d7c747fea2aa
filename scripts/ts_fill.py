#!/usr/bin/env python3
"""Copies finished translations from one .ts file into another where the other has none.

    ts_fill.py FROM.ts INTO.ts

For two branches that both added texts: take one side's .ts, run lupdate over the merged sources
(cmake --build build --target update_translations), then fill it from the other side's .ts, and run
lupdate once more so the file is back in lupdate's own layout. An entry is the same when its
context, source and comment are. Entries of INTO that already have a finished translation are kept.
"""
import sys
import xml.etree.ElementTree as ET


def key(context_name, message):
    return (context_name, message.findtext("source", ""), message.findtext("comment", ""))


def finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in {"unfinished", "vanished", "obsolete"}:
        return False
    forms = translation.findall("numerusform")
    texts = [f.text for f in forms] if forms else [translation.text]
    return all(texts)


def main(source_path, target_path):
    known = {}
    for context in ET.parse(source_path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            if finished(message):
                known[key(name, message)] = message.find("translation")
    tree = ET.parse(target_path)
    filled = 0
    for context in tree.getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            if finished(message):
                continue
            found = known.get(key(name, message))
            if found is None:
                continue
            old = message.find("translation")
            index = list(message).index(old) if old is not None else len(message)
            if old is not None:
                message.remove(old)
            copy = ET.fromstring(ET.tostring(found))
            copy.tail = old.tail if old is not None else "\n    "
            message.insert(index, copy)
            filled += 1
    with open(target_path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    print(f"{target_path}: {filled} translation(s) filled from {source_path}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
