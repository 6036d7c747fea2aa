#!/usr/bin/env python3
"""Fails when a help or instruction page is missing a translation or tells of another caption.

    check_help_pages.py HELP_DIR TS_FILE...

Each TS_FILE names a language (its language attribute, "es_ES" -> HELP_DIR/es/). For every
Catalan page HELP_DIR/FILE.html and every language:
- HELP_DIR/LANG/FILE.html exists and is not the Catalan page left as it was;
- it has the same markup, tag by tag (headings, paragraphs, lists, bold, links, images, anchors),
  so that only the words differ;
- where the Catalan page names a caption of the program in bold or in quotes ("Veure detall") and
  that caption has a finished translation in TS_FILE (in any context), the translated page names
  it by that translation: the bold text at the same place, or a quoted text anywhere. A trailing
  colon, blanks and accelerator marks (&) do not count.
A translated page with no Catalan original is listed too. Exit status 1 when anything is listed.
"""
import html
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

TAG = re.compile(r"<[^>]*>")
BOLD = re.compile(r"<b>(.*?)</b>", re.S)
QUOTED = re.compile(r"[\"«“]([^\"«»“”<>]+)[\"»”]")


def plain(text):
    """A caption as compared: entities read, tags, accelerators, outer blanks and a final colon gone."""
    text = html.unescape(TAG.sub("", text))
    text = re.sub(r"&(?=\S)", "", text)
    return " ".join(text.split()).rstrip(":").strip()


def captions(ts_path):
    """Every finished translation of the file, by its Catalan source as compared."""
    known = {}
    for message in ET.parse(ts_path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") in {"unfinished", "vanished", "obsolete"}:
            continue
        if translation.findall("numerusform") or not translation.text:
            continue
        source = plain(message.findtext("source", ""))
        if source:
            known.setdefault(source, set()).add(plain(translation.text))
    return known


def language(ts_path):
    code = ET.parse(ts_path).getroot().get("language", "")
    return re.split(r"[_-]", code)[0]


def quoted(text):
    return {plain(q) for q in QUOTED.findall(TAG.sub(" ", text))}


def shown(translations):
    return " or ".join(f"\"{t}\"" for t in sorted(translations))


def check_page(catalan, translated, known):
    """What is wrong with one translated page, as lines to print."""
    ca_text = catalan.read_text(encoding="utf-8")
    if not translated.exists():
        yield "no translation"
        return
    text = translated.read_text(encoding="utf-8")
    if text == ca_text:
        yield "still the Catalan page"
        return
    ca_tags, tags = TAG.findall(ca_text), TAG.findall(text)
    if ca_tags != tags:
        at = next((k for k, (a, b) in enumerate(zip(ca_tags, tags)) if a != b), min(len(ca_tags), len(tags)))
        yield (f"markup differs at tag {at + 1}: {' '.join(ca_tags[at:at + 3]) or 'end'} in Catalan, "
               f"{' '.join(tags[at:at + 3]) or 'end'} here")
        return
    for ca_bold, bold in zip(BOLD.findall(ca_text), BOLD.findall(text)):
        wanted = known.get(plain(ca_bold))
        if wanted and plain(bold) not in wanted:
            yield f"\"{plain(ca_bold)}\" is shown as {shown(wanted)}, not \"{plain(bold)}\""
    here = quoted(text)
    for ca_quote in quoted(ca_text):
        wanted = known.get(ca_quote)
        if wanted and not wanted & here:
            yield f"\"{ca_quote}\" is shown as {shown(wanted)}, not quoted so here"


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    help_dir, ts_files = Path(argv[0]), argv[1:]
    pages = sorted(help_dir.glob("*.html"))
    failed = False
    for ts in ts_files:
        lang, known = language(ts), captions(ts)
        for page in pages:
            for problem in check_page(page, help_dir / lang / page.name, known):
                print(f"{lang}/{page.name}: {problem}")
                failed = True
        for extra in sorted((help_dir / lang).glob("*.html")):
            if not (help_dir / extra.name).exists():
                print(f"{lang}/{extra.name}: no Catalan page of that name")
                failed = True
    if failed:
        return 1
    print(f"Every help page has its translations: {len(pages)} pages, {len(ts_files)} languages.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
