#!/usr/bin/env python3
"""Fails when a source file includes a project header its layer may not use, or when a view file draws nothing.

Each folder lists the project folders it may include from (its own is always allowed). Headers under an
`internal/` folder may only be included from the folder that owns them. Run from anywhere; exits 1 on a
violation and prints one line per offending include.

A rule that draws nothing lives in the rules library (game/model/rules). A source file of the view whose
includes (its own and its header's) reach no drawing header, through the view's headers, draws nothing; unless
it stands in DRAWS_NOTHING_KEPT, the check names it. What a file includes decides, not what it is called.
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


# Headers that draw or show: the display list, rendering, tweens, media, the UI layer, and the scene calls
# and prompts that put a window before the player. Escaping text for html draws nothing.
DRAWING = ("engine/display/", "engine/render/", "engine/tween/", "engine/media/", "ui/", "game/control/Scene.h",
           "game/control/Prompts.h")
NOT_DRAWING = ("engine/display/text/HtmlText.h",)
# View files that draw nothing and stay in the view, each for what it holds: the design's layout numbers,
# what applies a reply to the models beside its feature, the look a kind takes (picture paths, skins), glue
# to the handlers, the words a feature's screens show (fetched from the language pack). A rule found in one of
# them goes to the rules library and the file leaves this list.
DRAWS_NOTHING_KEPT = {
    "game/view/alliance/GuildMembers.cpp",
    "game/view/bangzhan/WarNames.cpp",
    "game/view/cards/CardLock.cpp",
    "game/view/cards/CardRules.cpp",
    "game/view/components/ButtonSkins.cpp",
    "game/view/copy/ActivityList.cpp",
    "game/view/copy/CampaignSource.cpp",
    "game/view/copy/CopyDownItems.cpp",
    "game/view/evolution/EvolutionResults.cpp",
    "game/view/fragment/FragmentRowInfo.cpp",
    "game/view/game/ActionCut.cpp",
    "game/view/game/BattleAssist.cpp",
    "game/view/game/PlayGameSoundItem.cpp",
    "game/view/getreward/LotteryLayout.cpp",
    "game/view/guide/UserGuideData.cpp",
    "game/view/home/HomeLayout.cpp",
    "game/view/imperial/ImperialRows.cpp",
    "game/view/login/LoginNotice.cpp",
    "game/view/strengthen/StrengthenResults.cpp",
    "game/view/user/MessageLook.cpp",
}


def includes_of(rel: str, cache: dict) -> list[str]:
    if rel not in cache:
        path = ROOT / rel
        text = path.read_text(encoding="utf-8", errors="replace") if path.exists() else ""
        cache[rel] = [m.group(1) for m in map(INCLUDE.match, text.splitlines()) if m]
    return cache[rel]


def draws(header: str, cache: dict, seen: set) -> bool:
    if header in NOT_DRAWING:
        return False
    if header.startswith(DRAWING):
        return True
    if not header.startswith("game/view/") or header in seen:
        return False
    seen.add(header)
    return any(draws(h, cache, seen) for h in includes_of(header, cache))


def view_files_drawing_nothing() -> list[str]:
    cache: dict = {}
    out = []
    for path in sorted((ROOT / "game/view").rglob("*.cpp")):
        rel = path.relative_to(ROOT).as_posix()
        header = rel[:-len(".cpp")] + ".h"
        reached = [h for h in includes_of(rel, cache) + includes_of(header, cache) if h != header]
        if not any(draws(h, cache, set()) for h in reached):
            out.append(rel)
    return out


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
    drawing_nothing = view_files_drawing_nothing()
    for rel in drawing_nothing:
        if rel not in DRAWS_NOTHING_KEPT:
            bad.append(f"{rel}: draws nothing (no drawing header among its includes): its rules belong in "
                       "game/model/rules")
    for rel in sorted(DRAWS_NOTHING_KEPT - set(drawing_nothing)):
        bad.append(f"{rel}: listed in DRAWS_NOTHING_KEPT but draws or is gone: take it off the list")
    for line in bad:
        print(line)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
