#!/usr/bin/env python3
"""Lists the functions of the rules library (game/model/rules, game/model/system) that the program never
reaches: no code outside tests/, bench/ and tools/ calls them, directly or through other library functions.

It reads the built objects, not the sources: every call or address taken is a relocation or a resolved call
in the disassembly, so overloads, members and templates are told apart by their symbols. Run it after a
build:

    python3 tools/uncalled_rules.py [build/dev]         # the list, one function a line, then the count
    python3 tools/uncalled_rules.py --count [build/dev]  # the count only

A function reached only through a vtable or a table of function pointers counts as reached.

An inline function of a header that nothing in the program uses is in no object at all, so the headers are
read too: a function defined in a library header counts as reached when its name, called (`name(`) or taken
(`::name`, `&name`), stands anywhere in the program's sources besides its own definition. Names are matched
as words, so a name another function shares counts as called: that part errs low, never high.
"""

import argparse
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

LIBRARY = ("game/model/rules/", "game/model/system/")
NOT_PROGRAM = ("tests/", "bench/", "tools/")
PROGRAM_DIRS = ("game", "client", "frame", "ui", "engine", "lib")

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


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m.group(0).count("\n"), text, flags=re.S)
    text = re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)
    return re.sub(r"//[^\n]*", "", text)


# A definition: a name, its parameters, qualifiers, then the body's brace.
DEFINITION = re.compile(r"\b(~?\w+)\s*\(([^;{}()]|\([^;{}()]*\))*\)\s*(?:const\s*)?(?:noexcept\s*)?"
                        r"(?:override\s*)?(?:->\s*[\w:<>]+\s*)?\{")
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "operator", "requires"}


def inline_functions():
    """(header, name) of every function a library header defines (free inline or in-class)."""
    out = []
    for top in LIBRARY:
        for root, _, files in os.walk(os.path.join(ROOT, top)):
            for f in sorted(files):
                if not f.endswith(".h"):
                    continue
                path = os.path.join(root, f)
                text = strip_comments(open(path, encoding="utf-8", errors="replace").read())
                classes = set(re.findall(r"\b(?:class|struct)\s+(\w+)", text))
                for m in DEFINITION.finditer(text):
                    name = m.group(1)
                    # A definition follows its return type; a member initialiser follows ":" or ",".
                    before = text[: m.start()].rstrip()[-1:]
                    if not (before.isalnum() or before in "_>*&"):
                        continue
                    if name in NOT_FUNCTIONS or name in classes or name.startswith("~"):
                        continue
                    out.append((os.path.relpath(path, ROOT), name))
    return out


def program_uses():
    """How often each word is used as a function (called or taken) across the program's sources."""
    counts = {}
    use = re.compile(r"(?:::|&)\s*(\w+)\b|\b(\w+)\s*\(")
    for top in PROGRAM_DIRS:
        for root, _, files in os.walk(os.path.join(ROOT, top)):
            for f in files:
                if not f.endswith((".h", ".cpp")):
                    continue
                text = strip_comments(open(os.path.join(root, f), encoding="utf-8", errors="replace").read())
                for m in use.finditer(text):
                    name = m.group(1) or m.group(2)
                    counts[name] = counts.get(name, 0) + 1
    return counts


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
    own = ("model::rules::", "model::cards::", "model::progression::", "model::shop::")
    inline = demangle(sorted(library_inline - reached))
    unreached = sorted(library_globals - reached) + [n for n, d in inline.items() if d.startswith(own)]
    names = demangle(unreached)
    shown = {names[n] for n in unreached if is_rule(names[n])}
    # A header's own definitions: each is used once by its definition, and once more by a declaration the
    # header makes apart from it.
    uses = program_uses()
    defined = {}
    for header, name in inline_functions():
        defined[(header, name)] = defined.get((header, name), 0) + 1
    for (header, name), times in defined.items():
        if uses.get(name, 0) <= times and not any(n.split("(", 1)[0].endswith("::" + name) for n in shown):
            shown.add(header + ": " + name + " (inline)")
    shown = sorted(shown)
    if not args.count:
        for n in shown:
            print(n)
    print(len(shown))


if __name__ == "__main__":
    main()
