#!/usr/bin/env python3
"""Lists the string literals in C++ sources that look like text a user reads but bypass translation.

    untranslated_literals.py DIR...

How it decides: a literal is taken for a user's text when it holds a word of two letters or more
and either a blank between words or a letter outside ASCII (the program's texts are sentences,
captions and labels; control names, keys, paths and formats are single words), and is not a
style sheet. A caption of a single ASCII word ("Desa", "Sortir") is not caught. It is through the
mechanism when it is an argument of tr(), translate() (QCoreApplication's or calc::), or one of the
QT_TR*_NOOP / QT_TRANSLATE*_NOOP / QUOTAMIRA_TRANSLATE_NOOP markers. A literal that is not for the
user (a message for the programmer, a file format's own words) is let through by ending its line
with the comment "// untranslated: WHY". Comments and #include lines are not read. Exit status 1
when any literal is listed.
"""
import re
import sys
from pathlib import Path

CALLS = re.compile(r"\b(tr|translate|QT_TR_NOOP|QT_TR_N_NOOP|QT_TRANSLATE_NOOP|QT_TRANSLATE_N_NOOP|"
                   r"QT_TRANSLATE_NOOP3|QUOTAMIRA_TRANSLATE_NOOP)\s*$")
WORD = re.compile(r"[^\W\d_]{2,}")
EXEMPT = "// untranslated:"


def literals(text):
    """(offset, value) of each string literal, with comments skipped; raw strings are not used here."""
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            i = text.find("\n", i)
            i = n if i < 0 else i
        elif text.startswith("/*", i):
            i = text.find("*/", i + 2)
            i = n if i < 0 else i + 2
        elif c == "'":
            j = i + 1
            while j < n and text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            j, value = i + 1, []
            while j < n and text[j] != '"':
                if text[j] == "\\":
                    value.append(text[j:j + 2])
                    j += 2
                else:
                    value.append(text[j])
                    j += 1
            yield i, "".join(value)
            i = j + 1
        else:
            i += 1


def call_of(text, offset, starts):
    """The name of the call whose argument list the literal at offset stands in, if any. starts
    maps the offset just past each literal's closing quote to its opening quote: brackets inside
    the literals on the way ("(l'import ") are text, not code."""
    depth = 0
    k = offset
    while k > max(offset - 4000, 0):
        k -= 1
        if k + 1 in starts:
            k = starts[k + 1]
            continue
        c = text[k]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth == 0:
                return text[max(0, k - 80):k]
            depth -= 1
        elif c == ";" or c == "{" or c == "}":
            return ""
    return ""


# Style sheets: "QLabel { color: #000; }", "padding: 2px;".
STYLE = re.compile(r"[\w-]+\s*:\s*[^;]*;")


def looks_like_text(value):
    if not WORD.search(value) or STYLE.search(value):
        return False
    return " " in value.strip() or any(ord(ch) > 127 for ch in value)


def main(dirs):
    found = 0
    for d in dirs:
        for path in sorted(Path(d).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            text = path.read_text(encoding="utf-8")
            lines = text.split("\n")
            found_literals = list(literals(text))
            starts = {offset + len(value) + 2: offset for offset, value in found_literals}
            for offset, value in found_literals:
                line_no = text.count("\n", 0, offset)
                line = lines[line_no]
                if line.lstrip().startswith("#include") or EXEMPT in line:
                    continue
                if not looks_like_text(value) or CALLS.search(call_of(text, offset, starts)):
                    continue
                print(f"{path}:{line_no + 1}: \"{value}\"")
                found += 1
    if found:
        print(f"{found} literal(s) a user may read do not go through tr() or calc::translate().")
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
