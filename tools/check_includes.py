#!/usr/bin/env python3
"""Fails when a source file includes a project header its layer may not use.

Each folder lists the project folders it may include from (its own is always allowed). Headers under an
`internal/` folder may only be included from the folder that owns them. Run from anywhere; exits 1 on a
violation and prints one line per offending include.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

ENGINE_LOW = ["engine/base"]
ALLOWED = {
    "engine/base": [],
    "engine/value": ["engine/base"],
    "engine/app": ["engine/base", "engine/value"],
    "engine/codec": ["engine/base"],
    "engine/crypto": ["engine/base"],
    "engine/fs": ["engine/base", "engine/value", "engine/app"],
    "engine/store": ["engine/base", "engine/value", "engine/app", "engine/fs", "engine/codec"],
    "engine/display": ["engine/base", "engine/value", "engine/app"],
    "engine/render": ["engine/base", "engine/value", "engine/app", "engine/display"],
    "engine/tween": ["engine/base", "engine/value", "engine/app"],
    "engine/net": ["engine/base", "engine/value", "engine/app"],
    "engine/http": ["engine/base", "engine/value", "engine/app", "engine/fs"],
    "engine/media": ["engine/base", "engine/value", "engine/app", "engine/display", "engine/fs"],
    "engine/device": ["engine/base", "engine/value", "engine/app", "engine/fs", "engine/store"],
    "engine/shell": ["engine/"],
    "lib/util": ["engine/"],
    "lib/data": ["engine/", "lib/util"],
    "lib/file": ["engine/", "frame/", "lib/"],
    "lib/tool": ["engine/", "frame/", "lib/"],
    "lib/time": ["engine/", "frame/", "lib/"],
    "lib/net": ["engine/", "frame/", "lib/"],
    "lib/http": ["engine/", "frame/", "lib/"],
    "lib/device": ["engine/", "frame/", "lib/"],
    "lib": ["engine/", "frame/", "lib/"],
    "frame": ["engine/", "frame/", "lib/util", "lib/data"],
    "ui": ["engine/", "frame/", "lib/", "ui/"],
    "game/net": ["engine/", "lib/", "frame/", "game/net"],
    "game/model": ["engine/", "lib/", "frame/", "game/net", "game/model"],
    "game/control": ["engine/", "lib/", "frame/", "ui/", "game/net", "game/model", "game/control"],
    "game/app": ["engine/", "lib/", "frame/", "ui/", "game/net", "game/model", "game/control", "game/app"],
    # The store and platform adapters stand above the shell; their SDKs below the game.
    "game/ane/sdk": ["engine/", "lib/", "frame/", "game/ane/sdk"],
    "game/ane": ["engine/", "lib/", "frame/", "ui/", "game/net", "game/model", "game/control", "game/app", "game/ane"],
    "game/enums": ["engine/", "lib/", "frame/", "ui/", "game/net", "game/model", "game/enums"],
    "game/handle": ["engine/", "lib/", "frame/", "ui/", "game/net", "game/model", "game/control", "game/app", "game/enums",
                    "game/handle"],
    "game/view": ["engine/", "lib/", "frame/", "ui/", "game/"],
    "game/view/prize": ["engine/", "lib/", "frame/", "ui/", "game/"],
    "game/view/cards": ["engine/", "lib/", "frame/", "ui/", "game/"],
    # The game and the start-up it shares with the road program.
    "client": ["engine/", "frame/", "game/app", "game/ane", "game/view"],
    # The scripted runs over that start-up: the road reads the player's models and the tutorial anchors, the
    # screen tour opens screens by the typed scene calls, and the memory reports read the soft cache's count.
    "road": ["engine/", "frame/", "lib/file", "game/app", "game/view", "game/model", "game/control", "client/"],
    "tests": ["engine/", "frame/", "lib/", "ui/", "game/", "tests/"],
    "bench": ["engine/", "frame/", "lib/", "ui/", "game/", "tests/"],
}
PROJECT_PREFIXES = ("engine/", "frame/", "lib/", "ui/", "game/", "tests/", "client/", "road/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_of(rel: str) -> str | None:
    best = None
    for folder in ALLOWED:
        if rel == folder or rel.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main() -> int:
    bad = []
    for path in sorted(ROOT.rglob("*")):
        if path.suffix not in (".h", ".cpp") or "build" in path.relative_to(ROOT).parts[:1]:
            continue
        rel = path.relative_to(ROOT).as_posix()
        folder = folder_of(rel)
        if folder is None:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or not m.group(1).startswith(PROJECT_PREFIXES):
                continue
            target = m.group(1)
            owner = folder_of(target) or target.split("/")[0]
            if "/internal/" in target and not (rel.startswith(target.split("/internal/")[0] + "/")
                                               or folder in ("tests", "bench")):
                bad.append(f"{rel}:{number}: {target} is internal to {target.split('/internal/')[0]}")
            elif not (target.startswith(folder + "/")
                      or any(target.startswith(p if p.endswith("/") else p + "/") for p in ALLOWED[folder])):
                bad.append(f"{rel}:{number}: {folder} may not include {target} ({owner})")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
