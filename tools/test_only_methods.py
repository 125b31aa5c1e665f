#!/usr/bin/env python3
"""Lists the public methods of the view's headers that only tests call (a rough count).

A method is a name declared in a public section of a class in game/view/**/*.h, followed by "(". It counts
when the name, called (`name(`) or taken (`&Class::name`), appears outside the class's own files (its
header and the .cpp of the same stem) only under tests/ and road/ (the scripted runs). Overrides,
constructors, destructors, operators and `create` are left out. Names are matched as words, so a name another class shares counts as called:
the count errs low, never high.

  python3 tools/test_only_methods.py            # the methods, one "file: Class::name" a line
  python3 tools/test_only_methods.py --count    # the number only
  python3 tools/test_only_methods.py --by-folder
"""

import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_DIRS = ["game", "client", "road", "frame", "ui", "engine", "lib", "tools", "bench", "tests"]
# The road program plays the game as tests do: its calls keep no method in the program.
TEST_DIRS = ("tests/", "road/")
EXTS = (".h", ".cpp", ".hpp", ".cc")

CLASS = re.compile(r"^\s*(?:class|struct)\s+(\w+)\b[^;]*\{")
ACCESS = re.compile(r"^\s*(public|protected|private)\s*:")
# A declaration line's method name: the last identifier before the first "(" of the line.
METHOD = re.compile(r"(?:^|[\s*&:<>,])(~?\w+)\s*\(")
SKIP_WORDS = {"if", "for", "while", "switch", "return", "sizeof", "decltype", "static_assert", "RT_CLASS",
              "operator", "create", "alignas", "noexcept", "requires", "explicit", "template"}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    return re.sub(r"//[^\n]*", "", text)


def public_methods(path):
    """(class, name) of each method declared in a public section of the header's classes."""
    text = strip_comments(open(path, encoding="utf-8", errors="replace").read())
    out = []
    stack = []  # (class name, brace depth at its body, access) for the classes open
    depth = 0
    for line in text.split("\n"):
        m = CLASS.match(line)
        opened_class = None
        if m:
            kind = "public" if line.lstrip().startswith("struct") else "private"
            opened_class = (m.group(1), depth + 1, kind)
        a = ACCESS.match(line)
        if a and stack and stack[-1][1] == depth:
            stack[-1] = (stack[-1][0], stack[-1][1], a.group(1))
        elif (stack and stack[-1][1] == depth and stack[-1][2] == "public" and not opened_class
              and "override" not in line and "=" not in line.split("(")[0] and not line.strip().startswith("#")):
            mm = METHOD.search(line)
            if mm and "(" in line:
                name = mm.group(1)
                if (name not in SKIP_WORDS and not name.startswith("~") and name != stack[-1][0]
                        and not name.isupper() and not line.lstrip().startswith(("using", "friend", "typedef"))):
                    out.append((stack[-1][0], name))
        for ch in line:
            if ch == "{":
                depth += 1
                if opened_class and depth == opened_class[1]:
                    stack.append(opened_class)
                    opened_class = None
            elif ch == "}":
                if stack and stack[-1][1] == depth:
                    stack.pop()
                depth -= 1
    return out


def source_files():
    for d in SOURCE_DIRS:
        for base, dirs, files in os.walk(os.path.join(ROOT, d)):
            dirs[:] = [x for x in dirs if not x.startswith(".")]
            for f in files:
                if f.endswith(EXTS):
                    yield os.path.relpath(os.path.join(base, f), ROOT)


def main(argv):
    texts = {p: strip_comments(open(os.path.join(ROOT, p), encoding="utf-8", errors="replace").read())
             for p in source_files()}
    # Where each word stands followed by "(" or taken as &X::word.
    uses = collections.defaultdict(set)
    for p, t in texts.items():
        for m in re.finditer(r"(\w+)\s*\(", t):
            uses[m.group(1)].add(p)
        for m in re.finditer(r"&\w+(?:::\w+)*::(\w+)", t):
            uses[m.group(1)].add(p)
    found = []
    for p in sorted(texts):
        if not (p.startswith("game/view/") and p.endswith(".h")):
            continue
        stem = p[:-2]
        own = {p, stem + ".cpp"}
        seen = set()
        for cls, name in public_methods(os.path.join(ROOT, p)):
            if (cls, name) in seen:
                continue
            seen.add((cls, name))
            callers = uses.get(name, set()) - own
            if callers and all(c.startswith(TEST_DIRS) for c in callers):
                found.append((p, cls, name))
    if "--count" in argv:
        print(len(found))
    elif "--by-folder" in argv:
        folders = collections.Counter(p.split("/")[2] if p.count("/") > 2 else "." for p, _, _ in found)
        for folder, n in folders.most_common():
            print(f"{n:5d} {folder}")
        print(f"{len(found):5d} in all")
    else:
        for p, cls, name in found:
            print(f"{p}: {cls}::{name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
