#!/usr/bin/env python3
"""Fails when one string is declared as a constant in two places of the program (game/, client/).

Bridge keys, item names, prompt names, text ids, picture paths and sound groups are declared once, by the
header of the layer that gives them meaning; every other header names its use after that declaration
(`inline constexpr std::string_view kPicTicked = ::view::components::keys::kPicSelectTrue;`). A second
literal declaration of the same string is the slip this check catches. Log lines (`kLog…`) may read alike
by chance and are not one thing, nor are the strings in SAME_BY_CHANCE.

Run from anywhere; exits 1 and prints each string with its declarations when one is declared twice.
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("game", "client")
DECLARATION = re.compile(r'constexpr[^=;]*?\b(\w+)\s*(?:\[\])?\s*=\s*"((?:[^"\\]|\\.)+)"\s*;')
# Equal by chance: two rows whose parts share a name.
SAME_BY_CHANCE = {"actionArea"}


def declarations(root):
    found = collections.defaultdict(list)
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
                for match in DECLARATION.finditer(line):
                    name, value = match.groups()
                    if name.startswith("kLog") or len(value) < 2 or value in SAME_BY_CHANCE:
                        continue
                    found[value].append(f"{path.relative_to(root)}:{number} {name}")
    return found


def main():
    twice = {value: places for value, places in declarations(ROOT).items() if len(places) > 1}
    for value, places in sorted(twice.items()):
        print(f'"{value}" is declared {len(places)} times; keep the owner\'s, name the others after it:')
        for place in places:
            print(f"    {place}")
    return 1 if twice else 0


if __name__ == "__main__":
    sys.exit(main())
