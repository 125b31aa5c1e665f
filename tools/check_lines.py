#!/usr/bin/env python3
"""Fails when a source file of the program, with its header, grows past 800 lines.

A file that long is hard to read whole; split it along what it does. The files in LONG_KEPT are long today
and wait for their split; a file on the list that is back under the bound must come off it, so the list only
shrinks. Tests, tools and benchmarks are not counted. Run from anywhere (or give a root); exits 1 and prints one
line per file.
"""
import collections
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("engine", "frame", "lib", "ui", "game", "client", "road")
BOUND = 800
# Source and header counted together, by their path without the suffix.
LONG_KEPT = {
    "engine/display/BitmapData",
    "engine/display/text/TextField",
    "engine/value/Amf3",
    "engine/value/Value",
    "game/ane/sdk/StandInStores",
    "game/app/MainFrame",
    "game/control/ControlTask",
    "game/view/evolution/CardEvolutionPanel",
    "game/view/quest/SectTaskPanel",
}


def lengths(root):
    counted = collections.Counter()
    for folder in FOLDERS:
        for path in (root / folder).rglob("*"):
            if path.suffix in (".h", ".cpp") and path.is_file():
                lines = path.read_text(encoding="utf-8", errors="replace").count("\n")
                counted[path.relative_to(root).with_suffix("").as_posix()] += lines
    return counted


def findings(root, kept=LONG_KEPT):
    counted = lengths(root)
    bad = [f"{stem}: {n} lines with its header, over {BOUND}: split it along what it does"
           for stem, n in sorted(counted.items()) if n > BOUND and stem not in kept]
    bad += [f"{stem}: listed in LONG_KEPT but {counted[stem]} lines: take it off the list"
            for stem in sorted(kept) if counted[stem] <= BOUND]
    return bad


def main(argv):
    root = pathlib.Path(argv[1]).resolve() if len(argv) > 1 else ROOT
    bad = findings(root)
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
