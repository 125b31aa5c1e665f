#pragma once
// AMF3, the platform's object coding: Values to bytes and back, for byte arrays (readObject/writeObject),
// stored files and local stores. Every marker is handled: undefined, null, booleans, integers, doubles,
// strings, XMLDocument, dates, arrays (dense and associative), objects (sealed and dynamic traits, class
// aliases as Object::className), XML, byte arrays, typed vectors (as an Array with its vector kind) and
// dictionaries. Strings, objects and traits are written once and referenced after.
//
// Output is deterministic: one Value graph always gives the same bytes. Anonymous objects are written with
// dynamic traits, typed ones (non-empty className) with sealed traits in member order; whole numbers in the
// 29-bit range are written as integers whatever their kind, everything else numeric as a double.
//
// Decoding never trusts the input: truncated or malformed data, unknown markers, bad references, counts
// larger than the remaining bytes could hold, nesting deeper than the limit and strings or member names
// that would copy more than 64 times the input (plus 1 MiB) all give DataLoss naming the offset.
//
// Decoded objects of one traits share their class name and keys (see Object): the rows of a table hold
// only their values, and while a row's keys follow the last row's in order they are neither copied nor
// searched. The objects and long texts of an input of 64 KiB or more are cut from slabs (Slabs.h).

#include "engine/value/Amf3Reader.h"
#include "engine/value/Amf3Writer.h"
