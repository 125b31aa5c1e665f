#!/usr/bin/env python3
"""Generates the typed models, rows and lists of the model kit from the schema files in game/model/schema.

One schema file gives one header and one source file, named after it, holding its classes in the order of
the file: for every `model` a group-bound model and its state list `<Name>_ArrayLib`; for every `row` a row
model and its table list. The behaviour lives in the kit (game/model); the generated classes only name the
fields and their defaults. Python 3 standard library only.

  gen_models.py --out DIR [--tables CLASS] SCHEMA...
  gen_models.py --check DIR [--tables CLASS] SCHEMA...   compare with files in DIR instead of writing

With --tables, the entries that name a table also give CLASS.h and CLASS.cpp: the list of table names in
slot order and the class CLASS holding one table list per table, each made over the tree's array of that
name. The schemas are then the only place where a table is declared.

Schema lines (a `#` starts a comment; comment lines right above an entry become its class comment):
  model NAME [bridge B] [group G] [key K1,K2] [notify] [list-group G] [table T slot N]
    FIELD TYPE [= DEFAULT] [notify] [slot]      TYPE: u32 i32 real text bool array object,
                                                 record CLASS, list CLASS
  row NAME [key K1,K2] [absent-null] [table-absent-default] [table T slot N]
    COLUMN TYPE                                  TYPE: u32 i32 real text
  `table T slot N`: the rows of the configuration table T (its name in the data pack), the N-th table of
  the registry. A model named there is read as the rows of a table list.
"""
import argparse
import difflib
import pathlib
import re
import sys

GENERATOR = "tools/gen_models.py"
SCALARS = {"u32": "U32", "i32": "I32", "real": "Real", "text": "Text", "bool": "Bool"}
RAW = {"array": "Array", "object": "Object"}
ROW_TYPES = {"u32", "i32", "real", "text"}
CPP_KEYWORDS = {"alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class",
                "const", "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export",
                "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
                "namespace", "new", "not", "nullptr", "operator", "or", "private", "protected", "public",
                "register", "return", "short", "signed", "sizeof", "static", "struct", "switch", "template",
                "this", "throw", "true", "try", "typedef", "typename", "union", "unsigned", "using", "virtual",
                "void", "volatile", "while", "xor", "F", "typeid", "decltype", "noexcept", "constexpr",
                "consteval", "constinit", "static_assert", "thread_local", "char8_t", "char16_t", "char32_t",
                "concept", "requires", "co_await", "co_return", "co_yield", "dynamic_cast", "static_cast",
                "reinterpret_cast", "const_cast", "wchar_t", "bitand", "bitor", "compl", "not_eq", "or_eq",
                "and_eq", "xor_eq"}
RESERVED_MEMBERS = {"get", "set", "getObject", "setObject", "setGroupInfo", "setDefault", "overlapObject",
                    "bridgeName", "groupName", "bound", "modelClassOf", "getThis", "fromRow", "keyList",
                    "defaultObject", "modelClass", "rowClass"}


class SchemaError(Exception):
    pass


class Field:
    def __init__(self, name, type_, nested=None, default=None, notify=False, slot=False):
        self.name, self.type, self.nested = name, type_, nested
        self.default, self.notify, self.slot = default, notify, slot
        # A table column named like a C++ keyword keeps its name as the data key; its getter gets a "_".
        self.member = name + "_" if name in CPP_KEYWORDS else name


class Entry:
    def __init__(self, kind, name, schema, where, doc):
        self.kind, self.name, self.schema, self.where, self.doc = kind, name, schema, where, doc
        self.bridge, self.group, self.keys = "allInfo", "", []
        self.notify_all, self.list_group = False, ""
        self.absent_null, self.table_absent_default = False, False
        self.table, self.slot = None, None
        self.fields = []


def parse_options(entry, words, where):
    i = 0
    while i < len(words):
        w = words[i]
        if w in ("bridge", "group", "key", "list-group") and entry.kind == "model" or \
                w == "key" and entry.kind == "row":
            if i + 1 >= len(words):
                raise SchemaError(f"{where}: {w} needs a value")
            value = words[i + 1]
            value = "" if value == '""' else value
            if w == "bridge":
                entry.bridge = value
            elif w == "group":
                entry.group = value
            elif w == "key":
                entry.keys = value.split(",")
            else:
                entry.list_group = value
            i += 2
        elif w in ("table", "slot"):
            if i + 1 >= len(words):
                raise SchemaError(f"{where}: {w} needs a value")
            value = words[i + 1]
            if w == "table":
                if not re.fullmatch(r"[A-Za-z_]\w*", value):
                    raise SchemaError(f"{where}: {value!r} cannot name a table")
                entry.table = value
            else:
                if not value.isdigit() or int(value) < 1:
                    raise SchemaError(f"{where}: a slot is a number from 1")
                entry.slot = int(value)
            i += 2
        elif w == "notify" and entry.kind == "model":
            entry.notify_all, i = True, i + 1
        elif w == "absent-null" and entry.kind == "row":
            entry.absent_null, i = True, i + 1
        elif w == "table-absent-default" and entry.kind == "row":
            entry.table_absent_default, i = True, i + 1
        else:
            raise SchemaError(f"{where}: unknown option {w!r}")


def parse(path):
    entries, cur, doc = [], None, []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        where = f"{path.name}:{number}"
        stripped = raw.strip()
        if stripped.startswith("#"):
            if not raw.startswith(" "):
                doc.append(stripped[1:].strip())
            continue
        line = raw.split(" #", 1)[0].rstrip()
        if not line.strip():
            doc = []
            continue
        if not raw.startswith(" "):
            words = line.split()
            if words[0] not in ("model", "row") or len(words) < 2:
                raise SchemaError(f"{where}: an entry line is 'model NAME ...' or 'row NAME ...'")
            cur = Entry(words[0], words[1], path.stem, where, [d for d in doc if d])
            parse_options(cur, words[2:], where)
            if (cur.table is None) != (cur.slot is None):
                raise SchemaError(f"{where}: table and slot go together")
            entries.append(cur)
            doc = []
            continue
        if cur is None:
            raise SchemaError(f"{where}: a field outside an entry")
        m = re.fullmatch(r"\s+(\w+) (record \w+|list \w+|\w+)(?: = (\"[^\"]*\"|\S+))?((?: notify| slot)*)", line)
        if not m:
            raise SchemaError(f"{where}: cannot read field {line.strip()!r}")
        name, type_, default, flags = m.groups()
        nested = None
        if " " in type_:
            type_, nested = type_.split()
        allowed = ROW_TYPES if cur.kind == "row" else set(SCALARS) | set(RAW) | {"record", "list"}
        if type_ not in allowed:
            raise SchemaError(f"{where}: {cur.name}.{name} has unknown type {type_}")
        if default is not None and type_ not in SCALARS:
            raise SchemaError(f"{where}: only scalar fields take a default")
        if cur.kind == "row" and (default is not None or flags):
            raise SchemaError(f"{where}: row columns take no default and no flags")
        if name in CPP_KEYWORDS and cur.kind != "row" or name in RESERVED_MEMBERS:
            raise SchemaError(f"{where}: {name!r} cannot name a field")
        cur.fields.append(Field(name, type_, nested, default, "notify" in flags, "slot" in flags))
    return entries


def setter_name(name):
    return "set" + name[0].upper() + name[1:]


def resolve(entries):
    by_name = {}
    for e in entries:
        for n in (e.name, e.name + "_ArrayLib"):
            if n in by_name:
                raise SchemaError(f"{e.where}: {n} declared twice")
            by_name[n] = e
    for e in entries:
        names = set()
        for f in e.fields:
            for n in (f.name, setter_name(f.name)):
                if n in names:
                    raise SchemaError(f"{e.where}: {e.name} has two members named {n}")
                names.add(n)
            if f.nested and (f.nested not in by_name or by_name[f.nested].kind != "model"):
                raise SchemaError(f"{e.where}: {e.name}.{f.name} names unknown model {f.nested}")
        for k in e.keys:
            if k not in {f.name for f in e.fields}:
                raise SchemaError(f"{e.where}: key {k} is no field of {e.name}")
    return by_name


def cpp_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def default_literal(f):
    d = f.default
    if f.type == "u32":
        return f"uint32_t{{{d or 0}}}"
    if f.type == "i32":
        return f"int32_t{{{d or 0}}}"
    if f.type == "real":
        v = d or "0"
        return v if any(c in v for c in ".eE") else v + ".0"
    if f.type == "bool":
        if d not in (None, "true", "false"):
            raise SchemaError(f"a bool default is true or false, not {d}")
        return d or "false"
    if f.type == "text":
        return "rt::Value(" + (d if d and d.startswith('"') else cpp_string(d or "")) + ")"
    return "rt::Value::null()"


GET_TYPES = {"u32": "uint32_t", "i32": "int32_t", "real": "double", "text": "std::string", "bool": "bool",
             "array": "std::shared_ptr<rt::Array>", "object": "rt::Value"}
READERS = {"u32": "readU32", "i32": "readI32", "real": "readReal", "text": "readText", "bool": "readBool",
           "array": "readArray", "object": "readObject"}


def get_type(f):
    if f.type == "record":
        return f.nested
    if f.type == "list":
        return f.nested + "_ArrayLib"
    return GET_TYPES[f.type]


def set_param(f):
    t = get_type(f)
    if f.type in ("u32", "i32", "real", "bool"):
        return f"{t} value"
    if f.type == "array":
        return f"{t} value"
    return f"const {t}& value"


def banner(schema):
    return [f"// Generated by {GENERATOR} from game/model/schema/{schema}.model. Do not edit."]


def doc_lines(e, indent=""):
    return [f"{indent}// {d}" for d in e.doc]


def header(stem, entries, by_name):
    out = banner(stem) + ["#pragma once", ""]
    out += ["#include <cstdint>", "#include <memory>", "#include <string>", "#include <vector>", ""]
    out += ['#include "engine/value/Array.h"', '#include "engine/value/Object.h"', '#include "engine/value/Value.h"']
    kinds = {e.kind for e in entries}
    if "model" in kinds:
        out += ['#include "game/model/BoundView.h"', '#include "game/model/ModelClass.h"',
                '#include "game/model/StateList.h"']
    if "row" in kinds:
        out += ['#include "game/model/RowClass.h"', '#include "game/model/RowView.h"',
                '#include "game/model/TableList.h"']
    out += ["", "namespace model {", ""]
    forward = sorted({f.nested for e in entries for f in e.fields if f.nested})
    if forward:
        for n in forward:
            out.append(f"class {n};")
            out.append(f"class {n}_ArrayLib;")
        out.append("")
    for e in entries:
        out += model_header(e) if e.kind == "model" else row_header(e)
    out += ["}  // namespace model", ""]
    return "\n".join(out)


def model_header(e):
    n, b, g = e.name, cpp_string(e.bridge), cpp_string(e.group)
    out = doc_lines(e)
    out += [f"class {n} : public BoundView {{", " public:",
            f"  explicit {n}(std::shared_ptr<rt::Object> baseInfo = nullptr, std::string allDataBridgeName = {b},",
            f"{' ' * (len(n) + 12)}std::string thisGroupName = {g});",
            f"  static {n} getThis(std::shared_ptr<rt::Object> baseInfo = nullptr, std::string allDataBridgeName = {b},",
            f"{' ' * (len(n) + 18)}std::string thisGroupName = {g});",
            "  // An unbound view over a row, as lists hand out.",
            f"  static {n} fromRow(std::shared_ptr<rt::Object> row);",
            "  static const ModelClass& modelClass();",
            "  static const std::shared_ptr<rt::Object>& defaultObject() { return modelClass().defaultObject(); }",
            "  static const std::vector<std::string>& keyList() { return modelClass().keyList(); }",
            "",
            f"  {n}& setObject(std::shared_ptr<rt::Object> baseInfo = nullptr);",
            f"  {n}& setGroupInfo(std::string allDataBridgeName = {b}, std::string thisGroupName = {g});",
            ""]
    for f in e.fields:
        out.append(f"  {get_type(f)} {f.name}() const;")
        out.append(f"  void {setter_name(f.name)}({set_param(f)});")
    out += ["", " private:", "  struct F {", "    enum : size_t {"]
    out += [f"      {f.name}," for f in e.fields]
    out += ["    };", "  };", "};", ""]
    lg = cpp_string(e.list_group)
    ln = n + "_ArrayLib"
    out += [f"class {ln} : public StateList<{n}> {{", " public:",
            f"  explicit {ln}(std::shared_ptr<rt::Array> baseInfo = nullptr, std::string allDataBridgeName = {b},",
            f"{' ' * (len(ln) + 12)}std::string thisGroupName = \"\")",
            "      : StateList(std::move(baseInfo), std::move(allDataBridgeName), std::move(thisGroupName)) {}",
            f"  static {ln} getThis(std::shared_ptr<rt::Array> baseInfo = nullptr, std::string allDataBridgeName = {b},",
            f"{' ' * (len(ln) + 18)}std::string thisGroupName = {lg}) {{",
            f"    return {ln}(std::move(baseInfo), std::move(allDataBridgeName), std::move(thisGroupName));",
            "  }", "};", ""]
    return out


def row_header(e):
    n = e.name
    out = doc_lines(e)
    out += [f"class {n} : public RowView {{", " public:",
            f"  explicit {n}(std::shared_ptr<rt::Object> row) : RowView(rowClass(), std::move(row)) {{}}",
            f"  static {n} getThis(std::shared_ptr<rt::Object> row) {{ return {n}(std::move(row)); }}",
            f"  static {n} fromRow(std::shared_ptr<rt::Object> row) {{ return {n}(std::move(row)); }}",
            "  static const RowClass& rowClass();",
            "  static const std::vector<std::string>& keyList() { return rowClass().keyList(); }",
            ""]
    for f in e.fields:
        out.append(f"  {GET_TYPES[f.type]} {f.member}() const;")
    out += ["", " private:", "  struct F {", "    enum : size_t {"]
    out += [f"      {f.member}," for f in e.fields]
    out += ["    };", "  };", "};", ""]
    ln = n + "_ArrayLib"
    absent = f"&{n}::rowClass()" if e.table_absent_default else "nullptr"
    out += [f"class {ln} : public TableList<{n}> {{", " public:",
            f"  explicit {ln}(std::shared_ptr<rt::Array> baseInfo = nullptr)",
            f"      : TableList(std::move(baseInfo), {absent}) {{}}",
            f"  static {ln} getThis(std::shared_ptr<rt::Array> baseInfo = nullptr) {{ return {ln}(std::move(baseInfo)); }}",
            "};", ""]
    return out


def source(stem, entries, by_name):
    out = banner(stem) + [f'#include "game/model/{stem}.h"', ""]
    others = sorted({by_name[f.nested].schema for e in entries for f in e.fields
                     if f.nested and by_name[f.nested].schema != stem})
    for o in others:
        out.append(f'#include "game/model/{o}.h"')
    if others:
        out.append("")
    out += ["namespace model {", ""]
    for e in entries:
        out += model_source(e) if e.kind == "model" else row_source(e)
    out += ["}  // namespace model", ""]
    return "\n".join(out)


def list_literal(items):
    return "{" + ", ".join(cpp_string(k) for k in items) + "}"


def model_source(e):
    n = e.name
    out = [f"{n}::{n}(std::shared_ptr<rt::Object> baseInfo, std::string allDataBridgeName, std::string thisGroupName)",
           "    : BoundView(modelClass(), std::move(baseInfo), std::move(allDataBridgeName), std::move(thisGroupName)) {}",
           "",
           f"{n} {n}::getThis(std::shared_ptr<rt::Object> baseInfo, std::string allDataBridgeName, std::string thisGroupName) {{",
           f"  return {n}(std::move(baseInfo), std::move(allDataBridgeName), std::move(thisGroupName));",
           "}", "",
           f"{n} {n}::fromRow(std::shared_ptr<rt::Object> row) {{ return {n}(std::move(row), {cpp_string(e.bridge)}, \"\"); }}",
           "",
           f"const ModelClass& {n}::modelClass() {{",
           f"  static const ModelClass cls({cpp_string(n)}, {cpp_string(e.bridge)}, {cpp_string(e.group)}, "
           f"{list_literal(e.keys)}, {{"]
    for f in e.fields:
        ftype = SCALARS.get(f.type) or RAW.get(f.type) or ("Record" if f.type == "record" else "List")
        parts = [cpp_string(f.name), f"FieldType::{ftype}", default_literal(f)]
        notify = f.notify or e.notify_all
        if f.nested or notify:
            parts.append(f"&{f.nested}::modelClass" if f.nested else "nullptr")
        if notify:
            parts.append("true")
        out.append(f"      {{{', '.join(parts)}}},")
    out += ["  });", "  return cls;", "}", "",
            f"{n}& {n}::setObject(std::shared_ptr<rt::Object> baseInfo) {{",
            "  setObjectBase(std::move(baseInfo));", "  return *this;", "}", "",
            f"{n}& {n}::setGroupInfo(std::string allDataBridgeName, std::string thisGroupName) {{",
            "  setGroupInfoBase(std::move(allDataBridgeName), std::move(thisGroupName));", "  return *this;", "}", ""]
    for f in e.fields:
        t, s = get_type(f), setter_name(f.name)
        if f.type == "record":
            out += [f"{t} {n}::{f.name}() const {{",
                    f"  return {t}(readRecord(F::{f.name}), bridgeName(), nestedGroup(F::{f.name}, {t}::modelClass()));",
                    "}",
                    f"void {n}::{s}(const {t}& value) {{ write(F::{f.name}, value.getObject()); }}"]
        elif f.type == "list":
            if f.slot:
                out += [f"{t} {n}::{f.name}() const {{",
                        f"  auto array = readArray(F::{f.name});",
                        f"  storeListSlot(F::{f.name}, array);",
                        f"  return {t}(array, bridgeName(), \"\");",
                        "}"]
            else:
                out += [f"{t} {n}::{f.name}() const {{ return {t}(readArray(F::{f.name}), bridgeName(), \"\"); }}"]
            out += [f"void {n}::{s}(const {t}& value) {{ write(F::{f.name}, value.getArray()); }}"]
        else:
            value = "value" if f.type != "text" else "value"
            out += [f"{t} {n}::{f.name}() const {{ return {READERS[f.type]}(F::{f.name}); }}",
                    f"void {n}::{s}({set_param(f)}) {{ write(F::{f.name}, {value}); }}"]
        out.append("")
    return out


def row_source(e):
    n = e.name
    absent = ", true" if e.absent_null else ""
    out = [f"const RowClass& {n}::rowClass() {{",
           f"  static const RowClass cls({cpp_string(n)}, {list_literal(e.keys)}, {{"]
    for f in e.fields:
        out.append(f"      {{{cpp_string(f.name)}, FieldType::{SCALARS[f.type]}}},")
    out += [f"  }}{absent});", "  return cls;", "}", ""]
    for f in e.fields:
        out.append(f"{GET_TYPES[f.type]} {n}::{f.member}() const {{ return {READERS[f.type]}(F::{f.member}); }}")
    out.append("")
    return out


def table_entries(entries):
    """The entries that name a table, in slot order; slots run from 1 without a gap."""
    tables = sorted((e for e in entries if e.table), key=lambda e: e.slot)
    names, slots = {}, {}
    for e in tables:
        if e.table in names:
            raise SchemaError(f"{e.where}: table {e.table} already named at {names[e.table].where}")
        if e.slot in slots:
            raise SchemaError(f"{e.where}: slot {e.slot} already taken at {slots[e.slot].where}")
        names[e.table], slots[e.slot] = e, e
    for number, e in enumerate(tables, 1):
        if e.slot != number:
            raise SchemaError(f"slot {number} is missing (next is {e.slot} at {e.where})")
    return tables


def table_list_type(e):
    return f"{e.name}_Table" if e.kind == "model" else f"{e.name}_ArrayLib"


def tables_header(cls, tables):
    out = [f"// Generated by {GENERATOR} from the tables named in game/model/schema. Do not edit.",
           "#pragma once", "", "#include <array>", "#include <string_view>", "",
           '#include "engine/value/Object.h"', '#include "game/model/TableList.h"']
    out += [f'#include "game/model/{stem}.h"' for stem in sorted({e.schema for e in tables})]
    out += ["", "namespace model {", ""]
    models = [e for e in tables if e.kind == "model"]
    if models:
        out.append("// Read-write models read as table rows: a missing column is stored as 0 when it is read.")
        out += [f"using {e.name}_Table = TableList<{e.name}>;" for e in models]
        out.append("")
    out += ["// One table list per table, each over the tree's array of its name: a list over no array when the",
            "// tree lacks it or holds no array there. Made in slot order, so the key indexes are built in that order.",
            f"class {cls} {{", " public:",
            "  // The tables in slot order, each by its name in the data pack, which is also its property in the",
            "  // tree of tables and its accessor.",
            f"  static constexpr std::array<std::string_view, {len(tables)}> kNames = {{"]
    out += [f"      {cpp_string(e.table)}," for e in tables]
    out += ["  };", "", f"  explicit {cls}(const rt::Object* tree);", ""]
    out += [f"  const {table_list_type(e)}& {e.table}() const {{ return {e.table}_; }}" for e in tables]
    out += ["", " private:"]
    out += [f"  {table_list_type(e)} {e.table}_;" for e in tables]
    out += ["};", "", "}  // namespace model", ""]
    return "\n".join(out)


def tables_source(cls, tables):
    out = [f"// Generated by {GENERATOR} from the tables named in game/model/schema. Do not edit.",
           f'#include "game/model/{cls}.h"', "", "namespace model {", "",
           f"{cls}::{cls}(const rt::Object* tree)"]
    inits = [f"{e.table}_(tableArray(tree, {cpp_string(e.table)}))" for e in tables]
    for i, init in enumerate(inits):
        out.append(("    : " if i == 0 else "      ") + init + ("," if i + 1 < len(inits) else " {}"))
    out += ["", "}  // namespace model", ""]
    return "\n".join(out)


def generate(schemas, tables_class=None):
    all_entries, per_file = [], {}
    for path in schemas:
        entries = parse(path)
        per_file[path.stem] = entries
        all_entries += entries
    by_name = resolve(all_entries)
    tables = table_entries(all_entries)
    files = {}
    for stem, entries in per_file.items():
        files[f"{stem}.h"] = header(stem, entries, by_name)
        files[f"{stem}.cpp"] = source(stem, entries, by_name)
    if tables_class:
        if not tables:
            raise SchemaError(f"--tables {tables_class}: no entry names a table")
        if f"{tables_class}.h" in files:
            raise SchemaError(f"--tables {tables_class}: a schema of that name exists")
        files[f"{tables_class}.h"] = tables_header(tables_class, tables)
        files[f"{tables_class}.cpp"] = tables_source(tables_class, tables)
    return files


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    group = ap.add_mutually_exclusive_group(required=True)
    group.add_argument("--out", type=pathlib.Path)
    group.add_argument("--check", type=pathlib.Path)
    ap.add_argument("--tables", metavar="CLASS")
    ap.add_argument("schemas", nargs="+", type=pathlib.Path)
    args = ap.parse_args()
    try:
        files = generate(args.schemas, args.tables)
    except SchemaError as e:
        print(f"gen_models: {e}", file=sys.stderr)
        return 1
    if args.check:
        bad = 0
        for name, text in sorted(files.items()):
            path = args.check / name
            have = path.read_text(encoding="utf-8") if path.exists() else ""
            if have != text:
                bad += 1
                sys.stdout.writelines(difflib.unified_diff(have.splitlines(True), text.splitlines(True),
                                                           str(path), "generated"))
        return 1 if bad else 0
    args.out.mkdir(parents=True, exist_ok=True)
    for name, text in files.items():
        path = args.out / name
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
