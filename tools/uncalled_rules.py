#!/usr/bin/env python3
"""Lists the functions of the rules library (game/model/rules, game/model/system) that the program never
reaches: no code outside tests/, bench/ and tools/ calls them, directly or through other library functions.

It reads the built objects, not the sources: every call or address taken is a relocation or a resolved call
in the disassembly, so overloads, members and templates are told apart by their symbols. Run it after a
build:

    python3 tools/uncalled_rules.py [build/dev]         # the list, one function a line, then the count
    python3 tools/uncalled_rules.py --count [build/dev]  # the count only

A function reached only through a vtable or a table of function pointers counts as reached.
"""

import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

LIBRARY = ("game/model/rules/", "game/model/system/")
NOT_PROGRAM = ("tests/", "bench/", "tools/")

FUNC = re.compile(r"^[0-9a-f]+ <(.+)>:$")
SECTION = re.compile(r"^Disassembly of section (.+):$")
RELOC = re.compile(r"^\s*[0-9a-f]+: R_X86_64_\w+\s+([^\s+-]+)")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOLVED = re.compile(r"\s(?:call|jmp)\s+[0-9a-f]+ <([^>+]+)>")


def objects(build):
    """(object path, source path relative to the tree) for every object of the build."""
    out = []
    for root, _, files in os.walk(build):
        for f in files:
            if not f.endswith(".cpp.o"):
                continue
            path = os.path.join(root, f)
            rel = os.path.relpath(path, build)
            # build/<dir>/CMakeFiles/<target>.dir/<source under dir>.o
            parts = rel.split(os.sep)
            if "CMakeFiles" not in parts:
                continue
            i = parts.index("CMakeFiles")
            source = "/".join(parts[:i] + parts[i + 2:])[: -len(".o")]
            # An object whose source was deleted stays in the tree until it is cleaned; it no longer builds.
            where = source.replace("__/", "../")
            if not os.path.exists(os.path.join(ROOT, where)) and not os.path.exists(os.path.join(build, where)):
                continue
            out.append((path, source))
    return out


def symbols(path):
    """Function symbols the object defines (name -> 'global' or 'local') and the symbols it needs."""
    text = subprocess.run(["nm", path], capture_output=True, text=True).stdout
    out, needed = {}, set()
    for line in text.splitlines():
        bits = line.split()
        if len(bits) == 2 and bits[0] == "U":
            needed.add(bits[1])
            continue
        if len(bits) != 3:
            continue
        kind, name = bits[1], bits[2]
        if kind == "T":
            out[name] = "global"
        elif kind == "W":
            out[name] = "weak"
        elif kind == "t":
            out[name] = "local"
    return out, needed


def references(path):
    """(from function or None for data, to symbol) pairs of the object."""
    dis = subprocess.run(["objdump", "-dr", "--no-show-raw-insn", path], capture_output=True, text=True).stdout
    edges = []
    current = None
    for line in dis.splitlines():
        m = FUNC.match(line)
        if m:
            current = m.group(1)
            continue
        if SECTION.match(line):
            current = None
            continue
        m = RELOC.match(line)
        if m:
            edges.append((current, m.group(1)))
            continue
        m = RESOLVED.search(line)
        if m:
            edges.append((current, m.group(1)))
    # Relocations of the data sections (vtables, tables of function pointers).
    rel = subprocess.run(["objdump", "-r", path], capture_output=True, text=True).stdout
    section = None
    for line in rel.splitlines():
        if line.startswith("RELOCATION RECORDS FOR ["):
            section = line[len("RELOCATION RECORDS FOR ["):-2]
            continue
        if section is None or section.startswith(".text") or section.startswith(".debug") or section.startswith(".rela.debug"):
            continue
        bits = line.split()
        if len(bits) >= 3 and bits[1].startswith("R_X86_64"):
            edges.append((None, re.split(r"[+-]0x", bits[2])[0]))
    return edges


def demangle(names):
    if not names:
        return {}
    text = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True).stdout
    return dict(zip(names, text.splitlines()))


def is_rule(name):
    """A function of the library's own, not a library template instantiated for it, a constructor or a
    destructor (those follow their class)."""
    head = name.split("(", 1)[0]
    if head.startswith(("std::", "__gnu_cxx::", "decltype", "void std::")) or " std::" in head:
        return False
    parts = re.sub(r"\[abi:\w+\]", "", head).split("::")
    return not (len(parts) >= 2 and (parts[-1] == parts[-2] or parts[-1].startswith("~")))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default="build/dev")
    ap.add_argument("--count", action="store_true")
    args = ap.parse_args()

    objs = [(p, s) for p, s in objects(args.build) if not s.startswith(NOT_PROGRAM)]
    if not any(s.startswith(LIBRARY) for _, s in objs):
        sys.exit("no objects of the rules library under " + args.build + ": build first")

    # Only the library's own objects are disassembled: from any other object every symbol it needs or
    # defines is the program's.
    def scan(obj):
        path, source = obj
        syms, needed = symbols(path)
        edges = references(path) if source.startswith(LIBRARY) else [(None, n) for n in needed]
        return source, syms, edges

    with ThreadPoolExecutor(max_workers=4) as pool:
        scanned = list(pool.map(scan, objs))

    # Nodes: global symbols by name, local ones by (object, name).
    library_globals = set()  # defined in the library's sources
    library_inline = set()   # inline or template code the library's objects hold
    in_program = set()
    graph = {}
    roots = set()
    for source, syms, edges in scanned:
        lib = source.startswith(LIBRARY)
        def node(name):
            return ("local", source, name) if syms.get(name) == "local" else name
        for name, kind in syms.items():
            if kind == "local":
                continue
            if not lib:
                in_program.add(name)
            elif kind == "global":
                library_globals.add(name)
            else:
                library_inline.add(name)
        for frm, to in edges:
            target = node(to)
            if frm is None or not lib:
                roots.add(target)
                continue
            graph.setdefault(node(frm), set()).add(target)

    # A symbol the program defines too (an inline or template function) is the program's.
    reached = set(roots) | in_program
    todo = list(reached)
    while todo:
        n = todo.pop()
        for m in graph.get(n, ()):
            if m not in reached:
                reached.add(m)
                todo.append(m)

    # Inline functions count when the library's own headers declare them: by their namespaces.
    own = ("model::rules::", "model::cards::", "model::progression::")
    inline = demangle(sorted(library_inline - reached))
    unreached = sorted(library_globals - reached) + [n for n, d in inline.items() if d.startswith(own)]
    names = demangle(unreached)
    shown = sorted({names[n] for n in unreached if is_rule(names[n])})
    if not args.count:
        for n in shown:
            print(n)
    print(len(shown))


if __name__ == "__main__":
    main()
