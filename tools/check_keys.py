#!/usr/bin/env python3
"""Fails when one string is declared as a constant in two places of the program (game/, client/).

Bridge keys, item names, prompt names, text ids, picture paths and sound groups are declared once, by the
header of the layer that gives them meaning; every other header names its use after that declaration
(`inline constexpr std::string_view kPicTicked = ::view::components::keys::kPicSelectTrue;`). A second
literal declaration of the same string is the slip this check catches. Log lines (`kLog…`) may read alike
by chance and are not one thing, nor are the strings in SAME_BY_CHANCE.

Run from anywhere (or give a root); exits 1 and prints each string with its declarations when one is declared twice.
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("game", "client")
CONSTEXPR = re.compile(r"\bconstexpr\b")
# One declarator of a statement: `name = "text"` or `name{"text", ...}` (a key with its default).
DECLARATOR = re.compile(r'^[^(){};=]*?\b(\w+)\s*(?:\[\])?\s*(?:=\s*"((?:[^"\\]|\\.)+)"\s*$|\{\s*"((?:[^"\\]|\\.)+)"\s*,)')
# Equal by chance: two rows whose parts share a name.
SAME_BY_CHANCE = {"actionArea", "attack"}


def declarations(root):
    found = collections.defaultdict(list)
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for start, declarator in declarators(text):
                match = DECLARATOR.match(declarator)
                if not match:
                    continue
                name, value = match.group(1), match.group(2) or match.group(3)
                if name.startswith("kLog") or len(value) < 2 or value in SAME_BY_CHANCE:
                    continue
                number = text.count("\n", 0, start + match.start(1)) + 1
                found[value].append(f"{path.relative_to(root)}:{number} {name}")
    return found


def declarators(text):
    """Yields (offset, text) of each declarator of every constexpr statement, however many a line or a
    statement holds and over however many lines it runs."""
    for keyword in CONSTEXPR.finditer(text):
        depth, start, i = 0, keyword.end(), keyword.end()
        while i < len(text):
            c = text[i]
            if c in "\"'":
                i += 1
                while i < len(text) and text[i] != c:
                    i += 2 if text[i] == "\\" else 1
            elif c in "({[":
                depth += 1
            elif c in ")}]":
                if depth == 0:
                    break
                depth -= 1
            elif c == "," and depth == 0:
                yield start, text[start:i]
                start = i + 1
            elif c == ";" and depth == 0:
                break
            i += 1
        yield start, text[start:i]


def main(argv):
    root = pathlib.Path(argv[1]).resolve() if len(argv) > 1 else ROOT
    twice = {value: places for value, places in declarations(root).items() if len(places) > 1}
    for value, places in sorted(twice.items()):
        print(f'"{value}" is declared {len(places)} times; keep the owner\'s, name the others after it:')
        for place in places:
            print(f"    {place}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
