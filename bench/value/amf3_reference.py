#!/usr/bin/env python3
"""A plain AMF3 decoder in Python (standard library only), written from the public AMF3 format, to time the
C++ decoder against: `amf3_reference.py FILE [--rounds N] [--json OUT]`.

FILE holds one encoded value (Amf3Bench writes its table there when AMF3_TABLE_OUT names a path). Each
round decodes the bytes and drops the result, as the C++ benchmark decodes and frees; the best round is
reported in MB/s of encoded bytes. --json writes the decoded value as JSON, to compare the two decoders.
Not part of the test suite.
"""

import argparse
import json
import math
import struct
import sys
import time

_DOUBLE = struct.Struct(">d")
_I32 = struct.Struct(">i")
_U32 = struct.Struct(">I")


class Amf3Error(ValueError):
    pass


class Decoder:
    def __init__(self, data):
        self.data = data
        self.pos = 0
        self.strings = []
        self.objects = []
        self.traits = []

    def u8(self):
        pos = self.pos
        if pos >= len(self.data):
            raise Amf3Error("truncated at %d" % pos)
        self.pos = pos + 1
        return self.data[pos]

    def u29(self):
        data = self.data
        pos = self.pos
        value = 0
        for i in range(4):
            if pos >= len(data):
                raise Amf3Error("truncated U29 at %d" % pos)
            b = data[pos]
            pos += 1
            if i == 3:
                value = (value << 8) | b
                break
            value = (value << 7) | (b & 0x7F)
            if not b & 0x80:
                break
        self.pos = pos
        return value

    def take(self, count):
        pos = self.pos
        end = pos + count
        if end > len(self.data):
            raise Amf3Error("truncated: %d bytes needed at %d" % (count, pos))
        self.pos = end
        return self.data[pos:end]

    def double(self):
        return _DOUBLE.unpack(self.take(8))[0]

    def string(self):
        header = self.u29()
        if not header & 1:
            index = header >> 1
            if index >= len(self.strings):
                raise Amf3Error("bad string reference %d" % index)
            return self.strings[index]
        length = header >> 1
        if length == 0:
            return ""
        text = self.take(length).decode("utf-8", "replace")
        self.strings.append(text)
        return text

    def object_ref(self, header):
        index = header >> 1
        if index >= len(self.objects):
            raise Amf3Error("bad object reference %d" % index)
        return self.objects[index]

    def value(self):
        marker = self.u8()
        if marker == 0x04:
            u = self.u29()
            return u - (1 << 29) if u & (1 << 28) else u
        if marker == 0x06:
            return self.string()
        if marker == 0x0A:
            return self.object()
        if marker == 0x05:
            return self.double()
        if marker == 0x03:
            return True
        if marker == 0x02:
            return False
        if marker == 0x01 or marker == 0x00:
            return None
        if marker == 0x09:
            return self.array()
        if marker in (0x07, 0x08, 0x0B, 0x0C):  # XML document, date, XML, byte array
            header = self.u29()
            if not header & 1:
                return self.object_ref(header)
            if marker == 0x08:
                made = {"date": self.double()}
            elif marker == 0x0C:
                made = bytes(self.take(header >> 1))
            else:
                made = self.take(header >> 1).decode("utf-8", "replace")
            self.objects.append(made)
            return made
        if 0x0D <= marker <= 0x10:
            return self.vector(marker)
        if marker == 0x11:
            return self.dictionary()
        raise Amf3Error("unknown marker 0x%02X at %d" % (marker, self.pos - 1))

    def array(self):
        header = self.u29()
        if not header & 1:
            return self.object_ref(header)
        dense = header >> 1
        out = []
        self.objects.append(out)
        associative = None
        while True:
            key = self.string()
            if not key:
                break
            if associative is None:
                associative = {}
            associative[key] = self.value()
        for _ in range(dense):
            out.append(self.value())
        if associative:
            return {"dense": out, "associative": associative}
        return out

    def object(self):
        header = self.u29()
        if not header & 1:
            return self.object_ref(header)
        if not header & 2:
            index = header >> 2
            if index >= len(self.traits):
                raise Amf3Error("bad traits reference %d" % index)
            traits = self.traits[index]
        else:
            if header & 4:
                raise Amf3Error("externalizable objects are not read here")
            class_name = self.string()
            sealed = [self.string() for _ in range(header >> 4)]
            traits = (class_name, sealed, bool(header & 8))
            self.traits.append(traits)
        class_name, sealed, dynamic = traits
        out = {}
        self.objects.append(out)
        for name in sealed:
            out[name] = self.value()
        if dynamic:
            while True:
                key = self.string()
                if not key:
                    break
                out[key] = self.value()
        return out

    def vector(self, marker):
        header = self.u29()
        if not header & 1:
            return self.object_ref(header)
        count = header >> 1
        self.u8()  # fixed
        out = []
        self.objects.append(out)
        if marker == 0x0D:
            out.extend(_I32.unpack(self.take(4))[0] for _ in range(count))
        elif marker == 0x0E:
            out.extend(_U32.unpack(self.take(4))[0] for _ in range(count))
        elif marker == 0x0F:
            out.extend(self.double() for _ in range(count))
        else:
            self.string()  # element type name
            out.extend(self.value() for _ in range(count))
        return out

    def dictionary(self):
        header = self.u29()
        if not header & 1:
            return self.object_ref(header)
        count = header >> 1
        self.u8()  # weak keys
        out = {}
        self.objects.append(out)
        for _ in range(count):
            key = self.value()
            if isinstance(key, (dict, list)):
                key = id(key)
            out[key] = self.value()
        return out


def decode(data):
    return Decoder(data).value()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("file")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--json", help="write the decoded value here as JSON")
    args = parser.parse_args()
    with open(args.file, "rb") as f:
        data = f.read()
    best = math.inf
    for _ in range(args.rounds):
        start = time.perf_counter()
        value = decode(data)
        del value  # freed inside the timing, as the C++ side frees its graph
        best = min(best, time.perf_counter() - start)
    print("%d bytes, best of %d: %.1f ms, %.2f MB/s" % (len(data), args.rounds, best * 1e3, len(data) / best / 1e6))
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump(decode(data), f, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
