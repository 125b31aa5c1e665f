#!/usr/bin/env python3
"""Generates the game-server message classes from the schema files in game/net/schema.

One schema file gives one header and one source file of plain classes (records, requests, replies), in the
order of the file. The message table lists every message with its id, and the mirror codec (write a reply,
read a request) serves the scripted test server only. Python 3 standard library only.

  gen_messages.py --out DIR [--mirror-out DIR] SCHEMA...
  gen_messages.py --check DIR SCHEMA...     compare with files in DIR instead of writing (golden test)
"""
import argparse
import difflib
import pathlib
import re
import sys

GENERATOR = "tools/gen_messages.py"
UNSIGNED = {"u8": 8, "u16": 16, "u32": 32}
SIGNED = {"i8": 8, "i16": 16, "i32": 32}
PLAIN = set(UNSIGNED) | set(SIGNED) | {"u64", "string"}
READ = {"u8": "_r_Uint8", "u16": "_r_Uint16", "u32": "_r_Uint32", "i8": "_r_Int8", "i16": "_r_Int16",
        "i32": "_r_Int32", "string": "_r_String"}
WRITE = {"u8": "_w_Uint8", "u16": "_w_Uint16", "u32": "_w_Uint32", "i8": "_w_Int8", "i16": "_w_Int16",
         "i32": "_w_Int32", "string": "_w_String", "u64": "_w_Uint64"}
COUNT_MAX = {"u8": 255, "u16": 65535, "u32": 4294967295, "i8": 127, "i16": 32767, "i32": 2147483647}
MAX_STRING = 65535
MAX_REQUEST_BODY = 65519


class SchemaError(Exception):
    pass


class Field:
    def __init__(self, name, type_, element=None, count=None, default=None, secret=False):
        self.name, self.type, self.element, self.count = name, type_, element, count
        self.default, self.secret = default, secret
        self.counted_list = None  # for a count field: the list it counts

    @property
    def is_list(self):
        return self.type == "list"

    @property
    def is_record(self):
        return self.type not in PLAIN and self.type != "list"


class Entry:
    def __init__(self, kind, name, id_, schema, line):
        self.kind, self.name, self.id, self.schema, self.line = kind, name, id_, schema, line
        self.fields, self.same, self.unsent = [], None, False
        self.reply = None  # for a sent request: the reply of the next id


def parse(path):
    entries, cur = [], None
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        where = f"{path.name}:{number}"
        if not raw.startswith(" "):
            words = line.split()
            kind = words[0]
            if kind not in ("record", "request", "reply"):
                raise SchemaError(f"{where}: unknown kind {kind!r}")
            if kind == "record":
                if len(words) != 2:
                    raise SchemaError(f"{where}: a record line is 'record NAME'")
                cur = Entry(kind, words[1], None, path.stem, where)
            else:
                cur = Entry(kind, words[1], int(words[2]), path.stem, where)
                rest = words[3:]
                if rest[:1] == ["unsent"]:
                    cur.unsent, rest = True, rest[1:]
                if rest[:1] == ["same"]:
                    cur.same, rest = rest[1], rest[2:]
                if rest:
                    raise SchemaError(f"{where}: unexpected {' '.join(rest)!r}")
            entries.append(cur)
            continue
        if cur is None or cur.same:
            raise SchemaError(f"{where}: a field outside an entry")
        m = re.fullmatch(r"\s+(\w+) (?:list (\w+) count (\w+)|(\w+))(?: = (\S+))?( secret)?", line)
        if not m:
            raise SchemaError(f"{where}: cannot read field {line.strip()!r}")
        name, element, count, type_, default, secret = m.groups()
        if element:
            cur.fields.append(Field(name, "list", element, count, secret=bool(secret)))
        else:
            cur.fields.append(Field(name, type_, default=default, secret=bool(secret)))
    return entries


def resolve(all_entries):
    by_name = {}
    for e in all_entries:
        if e.name in by_name:
            raise SchemaError(f"{e.line}: {e.name} declared twice")
        by_name[e.name] = e
    for e in all_entries:
        if e.same:
            twin = by_name.get(e.same)
            if twin is None or twin.same or twin.kind != e.kind:
                raise SchemaError(f"{e.line}: {e.same} is no {e.kind} with a body of its own")
            e.fields = twin.fields
    replies = {e.id: e for e in all_entries if e.kind == "reply"}
    for e in all_entries:
        if e.kind == "request" and not e.unsent:
            # The connection awaits the reply of the next id; both live in one schema file.
            e.reply = replies.get(e.id + 1)
            if e.reply is None or e.reply.schema != e.schema:
                raise SchemaError(f"{e.line}: {e.name} has no reply of id {e.id + 1} in its file")
    for e in all_entries:
        seen = {}
        for f in e.fields:
            for t in ([f.element] if f.is_list else [f.type]):
                if t not in PLAIN and (t not in by_name or by_name[t].kind != "record"):
                    raise SchemaError(f"{e.line}: {e.name}.{f.name} names unknown type {t}")
            if f.is_list:
                c = seen.get(f.count)
                if c is None or (c.type not in UNSIGNED and c.type not in SIGNED):
                    raise SchemaError(f"{e.line}: {e.name}.{f.name} needs an integer count before it")
                if f.element == "u64":
                    raise SchemaError(f"{e.line}: lists of u64 are not supported")
                c.counted_list = f
            seen[f.name] = f
    return by_name


def cpp_type(f):
    if f.is_list:
        return f"List<{element_type(f.element)}>"
    if f.is_record:
        return f"std::shared_ptr<{f.type}>"
    if f.type in ("string", "u64"):
        return "std::string"
    return "uint32_t" if f.type in UNSIGNED else "int32_t"


def element_type(t):
    if t == "string":
        return "std::string"
    if t in UNSIGNED:
        return "uint32_t"
    if t in SIGNED:
        return "int32_t"
    return f"std::shared_ptr<{t}>"


def initializer(f):
    if f.is_list:
        return f" = std::make_shared<std::vector<{element_type(f.element)}>>()"
    if f.is_record:
        return f" = std::make_shared<{f.type}>()"
    if f.type == "u64":
        return " = " + (f.default if f.default else '"0"')
    if f.type == "string":
        return ""
    return f" = {f.default if f.default else 0}"


def declaration_order(e):
    # Plain fields first, then lists and records, each group in wire order.
    return [f for f in e.fields if not (f.is_list or f.is_record)] + \
           [f for f in e.fields if f.is_list or f.is_record]


def record_deps(e):
    return sorted({(f.element if f.is_list else f.type) for f in e.fields
                   if (f.is_list and f.element not in PLAIN) or f.is_record})


def body_reader(e, self, indent):
    """Statements that read e's fields from `info`; a nested record read partly ends the reading."""
    out = []
    p = " " * indent
    for f in e.fields:
        target = f"{self}{f.name}"
        if f.is_list:
            out.append(f"{p}{target} = std::make_shared<std::vector<{element_type(f.element)}>>();")
            count = f"{self}{f.count}"
            ctype = "int32_t" if f.count_type in SIGNED else "uint32_t"
            out.append(f"{p}for ({ctype} n = 0; n < {count}; ++n) {{")
            if f.element in PLAIN:
                value = f"info.{READ[f.element]}()"
                out.append(f"{p}  {target}->push_back({value});")
            else:
                out.append(f"{p}  auto item = std::make_shared<{f.element}>();")
                out.append(f"{p}  item->readByte(info);")
                out.append(f"{p}  const bool whole = item->decodedWhole();")
                out.append(f"{p}  {target}->push_back(std::move(item));")
                out.append(f"{p}  if (!whole) internal::stopAtPartialRecord();")
            out.append(f"{p}}}")
        elif f.is_record:
            out.append(f"{p}{target}->readByte(info);")
            out.append(f"{p}if (!{target}->decodedWhole()) internal::stopAtPartialRecord();")
        elif f.type == "u64":
            out.append(f"{p}{target} = info._r_Uint64();")
        else:
            out.append(f"{p}{target} = info.{READ[f.type]}();")
    return out


def body_writer(e, self, indent, owner):
    """Statements that write e's fields to `out`, setting counts from their lists; return on a limit."""
    out = []
    p = " " * indent
    for f in e.fields:
        target = f"{self}{f.name}"
        if f.counted_list is not None:
            lst = f.counted_list
            limit = COUNT_MAX[f.type]
            out.append(f"{p}if ({self}{lst.name}->size() > {limit}u) {{")
            out.append(f'{p}  return listTooLong("{owner}", "{lst.name}", {self}{lst.name}->size(), {limit}u);')
            out.append(f"{p}}}")
            cast = "int32_t" if f.type in SIGNED else "uint32_t"
            out.append(f"{p}{target} = static_cast<{cast}>({self}{lst.name}->size());")
            out.append(f"{p}out.{WRITE[f.type]}({target});")
        elif f.is_list:
            if f.element in PLAIN:
                out.append(f"{p}for (const auto& item : *{target}) {{")
                if f.element == "string":
                    out.append(f'{p}  if (item.size() > {MAX_STRING}u) return textTooLong("{owner}", "{f.name}", item.size());')
                out.append(f"{p}  out.{WRITE[f.element]}(item);")
                out.append(f"{p}}}")
            else:
                out.append(f"{p}for (const auto& item : *{target}) {{")
                out.append(f"{p}  RT_RETURN_IF_ERROR(item->writeBody(out));")
                out.append(f"{p}}}")
        elif f.is_record:
            out.append(f"{p}RT_RETURN_IF_ERROR({target}->writeBody(out));")
        elif f.type == "string":
            out.append(f'{p}if ({target}.size() > {MAX_STRING}u) return textTooLong("{owner}", "{f.name}", {target}.size());')
            out.append(f"{p}out._w_String({target});")
        else:
            out.append(f"{p}out.{WRITE[f.type]}({target});")
    return out


def obj_builder(e, p, mask_secrets):
    out = [f"{p}auto o = rt::Object::create();"]
    for f in e.fields:
        if f.counted_list is not None:
            cast = "int32_t" if f.type in SIGNED else "uint32_t"
            out.append(f"{p}{f.name} = static_cast<{cast}>({f.counted_list.name}->size());")
            out.append(f'{p}o->set("{f.name}", {f.name});')
        elif f.is_list:
            out.append(f"{p}{{")
            out.append(f"{p}  auto items = rt::Array::create();")
            item = "item->getObj()" if f.element not in PLAIN else "rt::Value(item)"
            out.append(f"{p}  for (const auto& item : *{f.name}) items->push({item});")
            out.append(f'{p}  o->set("{f.name}", items);')
            out.append(f"{p}}}")
        elif f.is_record:
            out.append(f'{p}o->set("{f.name}", {f.name}->getObj());')
        elif f.secret and mask_secrets:
            out.append(f'{p}o->set("{f.name}", {f.name}.empty() ? "" : "******");')
        else:
            out.append(f'{p}o->set("{f.name}", {f.name});')
    out.append(f"{p}return rt::Value(o);")
    return out


def obj_reader(e, p):
    out = ["  const rt::Object* o = value.asObject();"]
    for f in e.fields:
        if f.is_list:
            et = element_type(f.element)
            out.append(f"{p}{f.name} = std::make_shared<std::vector<{et}>>();")
            out.append(f'{p}if (const rt::Array* items = arrayOf(o, "{f.name}")) {{')
            out.append(f"{p}  const size_t n = takeCount({f.count}, items->size());")
            out.append(f"{p}  for (size_t k = 0; k < n; ++k) {{")
            if f.element in PLAIN:
                conv = {"string": "toString()"}.get(f.element, "toInt32()" if f.element in SIGNED else "toUint32()")
                out.append(f"{p}    {f.name}->push_back(items->get(k).{conv});")
            else:
                out.append(f"{p}    auto item = std::make_shared<{f.element}>();")
                out.append(f"{p}    item->readObject(items->get(k));")
                out.append(f"{p}    {f.name}->push_back(std::move(item));")
            out.append(f"{p}  }}")
            out.append(f"{p}}}")
        elif f.is_record:
            out.append(f'{p}if (const rt::Value* v = propertyOf(o, "{f.name}")) {f.name}->readObject(*v);')
        else:
            conv = "toString()" if f.type in ("string", "u64") else ("toInt32()" if f.type in SIGNED else "toUint32()")
            out.append(f'{p}if (const rt::Value* v = propertyOf(o, "{f.name}")) {f.name} = v->{conv};')
    return out


def banner(schema_name, comment="//"):
    return [f"{comment} Generated by {GENERATOR} from game/net/schema/{schema_name}. Do not edit."]


def header_for(stem, entries, by_name):
    lines = ["#pragma once"] + banner(f"{stem}.msg") + [
        "// The message classes of one schema file: public fields in declaration order, codecs in wire order.",
        "",
        "#include <cstdint>",
        "#include <memory>",
        "#include <string>",
        "#include <vector>",
        "",
        '#include "game/net/Record.h"',
    ]
    includes = sorted({by_name[d].schema for e in entries for d in record_deps(e)} - {stem})
    for inc in includes:
        lines.append(f'#include "game/net/{inc}.h"')
    lines += ["", "namespace game::net {", ""]
    replies = [e.reply.name for e in entries if e.kind == "request" and not e.unsent]
    if replies:
        lines += [f"class {name};" for name in replies] + [""]
    for e in entries:
        lines += class_decl(e)
    lines += ["}  // namespace game::net", ""]
    return "\n".join(lines)


def class_decl(e):
    out = []
    if e.kind == "record":
        out.append(f"class {e.name} {{")
    elif e.kind == "request" and e.unsent:
        out.append(f"// Kept as a record of the protocol; no sender takes it, so it is no SocketRequest.")
        out.append(f"class {e.name} : public ISocketAutoCreate {{")
    elif e.kind == "request":
        out.append(f"class {e.name} : public SocketRequest {{")
    else:
        out.append(f"class {e.name} : public SocketReply {{")
    out.append(" public:")
    if e.kind != "record":
        out.append(f"  static constexpr uint32_t ID = {e.id};")
        if e.kind == "request" and not e.unsent:
            out.append(f"  // The reply this request is answered with.")
            out.append(f"  using Reply = {e.reply.name};")
        out.append("")
    for f in declaration_order(e):
        note = "  // never logged in clear" if f.secret else ""
        out.append(f"  {cpp_type(f)} {f.name}{initializer(f)};{note}")
    if e.fields:
        out.append("")
    ov = " override" if e.kind != "record" else ""
    if e.kind != "record":
        out.append(f"  uint32_t bagID() const override {{ return ID; }}")
    if e.kind == "request" and not e.unsent:
        out.append(f'  const char* className() const override {{ return "{e.name}"; }}')
    if e.kind in ("request", "record"):
        out.append(f"  rt::Result<std::shared_ptr<lib::CustomByteArray>> getByte(){ov if e.kind == 'request' and not e.unsent else ''};")
        out.append("  rt::Status writeBody(lib::CustomByteArray& out);")
        out.append(f"  {e.name}& readObject(const rt::Value& value);")
    if e.kind == "reply":
        out.append(f'  const char* className() const override {{ return "{e.name}"; }}')
    if e.kind in ("reply", "record"):
        out.append(f"  {e.name}& readByte(lib::CustomByteArray& info){ov};")
        out.append(f"  bool decodedWhole() const{ov} {{ return decodedWhole_; }}")
        out.append(f"  rt::Value getObj(){ov};")
    elif not e.unsent:
        out.append("  rt::Value getObj() override;")
    if e.kind in ("reply", "record"):
        out.append("")
        out.append(" private:")
        out.append("  bool decodedWhole_ = false;")
    out.append("};")
    out.append("")
    return out


def source_for(stem, entries):
    lines = banner(f"{stem}.msg") + [
        f'#include "game/net/{stem}.h"',
        "",
        "#include <exception>",
        "#include <utility>",
        "",
        '#include "engine/base/Status.h"',
        '#include "engine/value/Array.h"',
        '#include "engine/value/Object.h"',
        '#include "engine/value/Value.h"',
        '#include "game/net/internal/Codec.h"',
        '#include "lib/data/CustomByteArray.h"',
        "",
        "namespace game::net {",
        "",
        "using internal::arrayOf;",
        "using internal::listTooLong;",
        "using internal::propertyOf;",
        "using internal::takeCount;",
        "using internal::textTooLong;",
        "",
    ]
    for e in entries:
        lines += class_defs(e)
    lines += ["}  // namespace game::net", ""]
    return "\n".join(lines)


def class_defs(e):
    n = e.name
    out = []
    if e.kind in ("request", "record"):
        out.append(f"rt::Result<std::shared_ptr<lib::CustomByteArray>> {n}::getByte() {{")
        out.append("  auto out = lib::CustomByteArray::create();")
        out.append("  out->setEndian(rt::Endian::Little);")
        out.append("  RT_RETURN_IF_ERROR(writeBody(*out));")
        if e.kind == "request":
            out.append(f"  if (out->length() > {MAX_REQUEST_BODY}u) return internal::bodyTooLong(\"{n}\", out->length());")
        out.append("  return out;")
        out.append("}")
        out.append("")
        w = body_writer(e, "", 2, n)
        out.append(f"rt::Status {n}::writeBody({'lib::CustomByteArray& out' if w else 'lib::CustomByteArray& /*out*/'}) {{")
        out += w
        out.append("  return rt::okStatus();")
        out.append("}")
        out.append("")
        out.append(f"{n}& {n}::readObject(const rt::Value& value) {{")
        if e.fields:
            out += obj_reader(e, "  ")
        else:
            out.append("  (void)value;")
        out.append("  return *this;")
        out.append("}")
        out.append("")
    if e.kind in ("reply", "record"):
        r = body_reader(e, "", 4)
        out.append(f"{n}& {n}::readByte(lib::CustomByteArray& info) {{")
        out.append("  info.setEndian(rt::Endian::Little);")
        if r:
            out.append("  internal::DecodeNesting nesting;")
            out.append("  try {")
            out += r
            out.append("  } catch (const std::exception&) {")
            if e.kind == "reply":
                out.append(f'    if (nesting.outermost()) internal::logReplyDecodeError(ID, "{n}");')
            else:
                out.append(f'    if (nesting.outermost()) internal::logRecordDecodeError("{n}");')
            out.append("    decodedWhole_ = false;")
            out.append("    return *this;")
            out.append("  }")
        out.append("  decodedWhole_ = true;")
        out.append("  return *this;")
        out.append("}")
        out.append("")
    if e.kind in ("reply", "record") or not e.unsent:
        out.append(f"rt::Value {n}::getObj() {{")
        out += obj_builder(e, "  ", mask_secrets=True)
        out.append("}")
        out.append("")
    return out


def mirror_header(stems, entries):
    lines = ["#pragma once"] + banner("*.msg") + [
        "// The server's side of the codec, for the scripted test server only: write a reply, read a request.",
        "",
        '#include "game/net/Record.h"',
    ] + [f'#include "game/net/{s}.h"' for s in stems] + ["", "namespace game::net::mirror {", ""]
    for e in entries:
        if e.kind == "reply":
            lines.append(f"rt::Status writeReply({e.name}& reply, lib::CustomByteArray& out);")
        elif e.kind == "request":
            lines.append(f"// False when the body ended early; the fields read so far keep their values.")
            lines.append(f"bool readRequest({e.name}& request, lib::CustomByteArray& info);")
    lines += ["", "}  // namespace game::net::mirror", ""]
    return "\n".join(lines)


def mirror_source(entries):
    lines = banner("*.msg") + [
        '#include "game/net/mirror/MessageMirror.h"',
        "",
        "#include <exception>",
        "#include <utility>",
        "",
        '#include "engine/base/Status.h"',
        '#include "game/net/internal/Codec.h"',
        '#include "lib/data/CustomByteArray.h"',
        "",
        "namespace game::net::mirror {",
        "",
        "using internal::listTooLong;",
        "using internal::textTooLong;",
        "",
    ]
    for e in entries:
        if e.kind == "reply":
            w = body_writer(e, "reply.", 2, e.name)
            arg = "out" if w else "/*out*/"
            lines.append(f"rt::Status writeReply({e.name}& {'reply' if w else '/*reply*/'}, lib::CustomByteArray& {arg}) {{")
            lines += w
            lines.append("  return rt::okStatus();")
            lines.append("}")
            lines.append("")
        elif e.kind == "request":
            r = body_reader(e, "request.", 4)
            if not r:
                lines.append(f"bool readRequest({e.name}& /*request*/, lib::CustomByteArray& /*info*/) {{ return true; }}")
                lines.append("")
                continue
            lines.append(f"bool readRequest({e.name}& request, lib::CustomByteArray& info) {{")
            lines.append("  info.setEndian(rt::Endian::Little);")
            lines.append("  try {")
            lines += r
            lines.append("  } catch (const std::exception&) {")
            lines.append("    return false;")
            lines.append("  }")
            lines.append("  return true;")
            lines.append("}")
            lines.append("")
    lines += ["}  // namespace game::net::mirror", ""]
    return "\n".join(lines)


def table_source(stems, entries):
    lines = banner("*.msg") + ['#include "game/net/MessageTable.h"', ""]
    lines += [f'#include "game/net/{stem}.h"' for stem in stems]
    lines += [
        "",
        "namespace game::net {",
        "",
        "const MessageInfo kMessages[] = {",
    ]
    for e in sorted((e for e in entries if e.kind != "record"), key=lambda e: e.id):
        kind = "MessageKind::Request" if e.kind == "request" else "MessageKind::Reply"
        lines.append(f'    {{"{e.name}", {e.id}, {kind}}},')
    lines += ["};", "", "const size_t kMessageCount = sizeof(kMessages) / sizeof(kMessages[0]);", ""]
    lines.append("std::unique_ptr<SocketReply> makeReply(uint32_t id) {")
    lines.append("  switch (id) {")
    for e in sorted((e for e in entries if e.kind == "reply"), key=lambda e: e.id):
        lines.append(f"    case {e.name}::ID: return std::make_unique<{e.name}>();")
    lines += ["    default: return nullptr;", "  }", "}", "", "}  // namespace game::net", ""]
    return "\n".join(lines)


def order_records(entries, by_name):
    """Records before their users inside one file; the other entries keep the file's order."""
    records = [e for e in entries if e.kind == "record"]
    placed, out = set(), []

    def place(e, stack):
        if e.name in placed:
            return
        if e.name in stack:
            raise SchemaError(f"{e.line}: records nest in a cycle through {e.name}")
        for d in record_deps(e):
            dep = by_name[d]
            if dep.schema == e.schema:
                place(dep, stack | {e.name})
        placed.add(e.name)
        out.append(e)
    for e in records:
        place(e, set())
    return out + [e for e in entries if e.kind != "record"]


def generate(schemas):
    per_file = {}
    all_entries = []
    for path in schemas:
        entries = parse(path)
        per_file[path.stem] = entries
        all_entries += entries
    by_name = resolve(all_entries)
    for e in all_entries:
        for f in e.fields:
            if f.is_list:
                f.count_type = next(c.type for c in e.fields if c.name == f.count)
    files = {}
    for stem, entries in per_file.items():
        ordered = order_records(entries, by_name)
        files[f"{stem}.h"] = header_for(stem, ordered, by_name)
        files[f"{stem}.cpp"] = source_for(stem, ordered)
    files["MessageTable.cpp"] = table_source(sorted(per_file), all_entries)
    mirror = {"mirror/MessageMirror.h": mirror_header(sorted(per_file), all_entries),
              "mirror/MessageMirror.cpp": mirror_source(all_entries)}
    return files, mirror


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out")
    ap.add_argument("--check")
    ap.add_argument("schemas", nargs="+", type=pathlib.Path)
    args = ap.parse_args()
    try:
        files, mirror = generate(args.schemas)
    except SchemaError as err:
        print(f"gen_messages: {err}", file=sys.stderr)
        return 1
    files.update(mirror)
    if args.check:
        bad = 0
        for name, text in sorted(files.items()):
            golden = pathlib.Path(args.check) / name
            want = golden.read_text(encoding="utf-8") if golden.exists() else ""
            if want != text:
                bad += 1
                sys.stdout.writelines(difflib.unified_diff(want.splitlines(True), text.splitlines(True),
                                                           str(golden), name + " (generated)"))
        return 1 if bad else 0
    out = pathlib.Path(args.out)
    for name, text in files.items():
        target = out / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
