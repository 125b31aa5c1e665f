#!/usr/bin/env python3
"""Fails when a class of the program, its header with its sources, grows past 800 lines.

A class that long is hard to read whole; split it along what it does. A class's sources are the source of its
header's name and the sources of the same folder without a header of their own whose name begins with it
(Index.cpp and IndexMail.cpp are one class; IndexTeam.cpp with IndexTeam.h is another). The classes in
LONG_KEPT are long today and wait for their split, each held to its length when it was kept: it may shrink,
never grow, and one back under the bound must come off the list. Tests, tools and benchmarks are not counted.
Run from anywhere (or give a root); exits 1 and prints one line per class.
"""
import collections
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("engine", "frame", "lib", "ui", "game", "client", "road")
BOUND = 800
# The long classes and the ceiling each is held to.
LONG_KEPT = {
    "engine/display/BitmapData": 1007,
    "engine/display/text/TextField": 881,
    "engine/value/Value": 829,
    "game/ane/sdk/StandInStores": 899,
    "game/control/ControlTask": 847,
    "game/view/evolution/CardEvolutionPanel": 828,
    "game/view/game/GameFormation": 831,
    "game/view/quest/SectTaskPanel": 874,
    "ui/kit/ScrollPaneContent": 850,
}


def owner(stem, headers):
    """The class a file belongs to: its own stem when it has a header, else the longest headed stem of its
    folder that its name begins with, else its own."""
    if stem in headers:
        return stem
    folder, _, name = stem.rpartition("/")
    candidates = [h for h in headers if h.rpartition("/")[0] == folder and name.startswith(h.rpartition("/")[2])]
    return max(candidates, key=len, default=stem)


def lengths(root):
    files = collections.Counter()
    headers = set()
    for folder in FOLDERS:
        for path in (root / folder).rglob("*"):
            if path.suffix in (".h", ".cpp") and path.is_file():
                stem = path.relative_to(root).with_suffix("").as_posix()
                files[stem] += path.read_text(encoding="utf-8", errors="replace").count("\n")
                if path.suffix == ".h":
                    headers.add(stem)
    counted = collections.Counter()
    for stem, n in files.items():
        counted[owner(stem, headers)] += n
    return counted


def findings(root, kept=None):
    kept = LONG_KEPT if kept is None else kept
    counted = lengths(root)
    bad = [f"{stem}: {n} lines with its header and sources, over {BOUND}: split it along what it does"
           for stem, n in sorted(counted.items()) if n > BOUND and stem not in kept]
    bad += [f"{stem}: {counted[stem]} lines, over the {ceiling} it was kept at: split it, or shrink it back"
            for stem, ceiling in sorted(kept.items()) if counted[stem] > ceiling]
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
