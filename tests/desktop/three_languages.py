#!/usr/bin/env python3
"""Every text the desktop shows about the program is there in English (unmarked), Catalan and Spanish.

    three_languages.py DESKTOP_ENTRY METAINFO MIME_XML

The desktop entry's GenericName, Comment and Keywords need Key[ca] and Key[es] beside Key (Name is
the program's name in every language). In the metainfo and the file type, every element with text
of a kind a software centre or file manager shows (summary, description paragraphs and points,
screenshot captions and images, comments) comes in a group of siblings: one unmarked, one
xml:lang="ca" and one xml:lang="es". Exit status 1 with each gap listed.
"""
import sys
import xml.etree.ElementTree as ET

LANGUAGES = {None, "ca", "es"}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
SHOWN = {"summary", "p", "li", "caption", "image", "comment"}
DESKTOP_KEYS = ("GenericName", "Comment", "Keywords")


def desktop_gaps(path):
    keys = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                keys.add(line.split("=", 1)[0].strip())
    for key in DESKTOP_KEYS:
        for wanted in (key, key + "[ca]", key + "[es]"):
            if wanted not in keys:
                yield f"{path}: no {wanted}"


def xml_gaps(path):
    root = ET.parse(path).getroot()
    for parent in root.iter():
        groups = {}
        for child in parent:
            tag = child.tag.split("}")[-1]
            if tag in SHOWN:
                groups.setdefault(tag, []).append(child.get(XML_LANG))
        for tag, languages in groups.items():
            # Siblings of one kind come in whole groups: as many of each language as unmarked ones.
            unmarked = languages.count(None)
            for language in LANGUAGES:
                if languages.count(language) != unmarked or unmarked == 0:
                    name = language or "unmarked"
                    yield (f"{path}: <{tag}> under <{parent.tag.split('}')[-1]}> has "
                           f"{languages.count(language)} {name} of {len(languages)}")
            extra = set(languages) - LANGUAGES
            if extra:
                yield f"{path}: <{tag}> in a language the program does not speak: {sorted(extra)}"


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    desktop, metainfo, mime = sys.argv[1:]
    gaps = list(desktop_gaps(desktop)) + list(xml_gaps(metainfo)) + list(xml_gaps(mime))
    for gap in gaps:
        print(gap)
    if gaps:
        sys.exit(1)
    print("Every text in English, Catalan and Spanish")


if __name__ == "__main__":
    main()
