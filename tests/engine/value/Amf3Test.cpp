#include "engine/value/Amf3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Date.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Errors.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace rt {
namespace {

using Bytes = std::vector<uint8_t>;

Value decodeOk(const Bytes& bytes) {
  auto r = amf3Decode(bytes);
  EXPECT_TRUE(r.ok()) << r.status().toString();
  return r.ok() ? r.value() : Value();
}

// Values whose bytes are fixed by the format; each encodes to exactly these bytes and decodes back.
TEST(Amf3, ScalarsMatchHandWrittenBytes) {
  struct Case {
    const char* name;
    Value value;
    Bytes bytes;
  };
  const Case cases[] = {
      {"undefined", Value(), {0x00}},
      {"null", nullptr, {0x01}},
      {"false", false, {0x02}},
      {"true", true, {0x03}},
      {"int 0", 0, {0x04, 0x00}},
      {"int 127", 127, {0x04, 0x7F}},
      {"int 128", 128, {0x04, 0x81, 0x00}},
      {"int 16383", 16383, {0x04, 0xFF, 0x7F}},
      {"int 16384", 16384, {0x04, 0x81, 0x80, 0x00}},
      {"int 2097151", 2097151, {0x04, 0xFF, 0xFF, 0x7F}},
      {"int 2097152", 2097152, {0x04, 0x80, 0xC0, 0x80, 0x00}},
      {"int 2^28-1", 268435455, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
      {"int -1", -1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"int -2^28", -268435456, {0x04, 0xC0, 0x80, 0x80, 0x00}},
      {"double 1.5", 1.5, {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {"double -0", -0.0, {0x05, 0x80, 0, 0, 0, 0, 0, 0, 0}},
      {"empty string", "", {0x06, 0x01}},
      {"hello", "hello", {0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'}},
      {"U+4E2D", "\xE4\xB8\xAD", {0x06, 0x07, 0xE4, 0xB8, 0xAD}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(amf3Encode(c.value), c.bytes);
    const Value back = decodeOk(c.bytes);
    EXPECT_EQ(back.kind(), c.value.kind());
    EXPECT_TRUE(back.strictEquals(c.value) || std::isnan(c.value.toNumber()));
  }
  // -0 keeps its sign through the double marker.
  EXPECT_TRUE(std::signbit(decodeOk({0x05, 0x80, 0, 0, 0, 0, 0, 0, 0}).toNumber()));
}

// A short text is copied out of the input at its full width where enough input follows, and byte by byte at the
// end: every length around the in-place limit comes back whole either way.
TEST(Amf3, TextsAroundTheInPlaceLimitDecodeWholeAnywhereInTheInput) {
  for (size_t n = 0; n <= 18; ++n) {
    SCOPED_TRACE(n);
    std::string text, last;
    for (size_t i = 0; i < n; ++i) {
      text += static_cast<char>('a' + i);
      last += static_cast<char>('A' + i);
    }
    // The member has the padding after it; the array's last item ends the input.
    auto row = Object::create({{"t", text}, {"pad", std::string(20, '.')}});
    const Bytes bytes = amf3Encode(Array::create({row, last}));
    ASSERT_EQ(bytes.back(), n ? 'A' + n - 1 : 0x01);
    const Value back = decodeOk(bytes);
    ASSERT_NE(back.asArray(), nullptr);
    EXPECT_EQ(back.asArray()->get(0).asObject()->get("t"), Value(text));
    const Value copy = back.asArray()->get(1);
    EXPECT_EQ(copy, Value(last));
  }
}

TEST(Amf3, NumbersOutsideTheIntegerRangeBecomeDoubles) {
  struct Case {
    const char* name;
    Value value;
    Bytes bytes;
  };
  const Case cases[] = {
      {"int 2^28", 268435456, {0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}},
      {"int -2^28-1", -268435457, {0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}},
      {"uint 4e9", uint32_t{4000000000u}, {0x05, 0x41, 0xED, 0xCD, 0x65, 0, 0, 0, 0}},
      {"whole Number", 5.0, {0x04, 0x05}},
      {"small uint", uint32_t{7}, {0x04, 0x07}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(amf3Encode(c.value), c.bytes);
    EXPECT_EQ(decodeOk(c.bytes).toNumber(), c.value.toNumber());
  }
}

TEST(Amf3, ReferenceKindsMatchHandWrittenBytes) {
  auto typed = Object::create({{"x", 1}, {"y", 2}});
  typed->setClassName("Pt");
  auto assoc = Array::create({1});
  assoc->ensureAssociative().set("k", 2);
  auto ints = Array::create({1, -1});
  ints->setVector(Array::VectorKind::Int);
  auto uints = Array::create({uint32_t{1}});
  uints->setVector(Array::VectorKind::Uint);
  auto doubles = Array::create({1.5});
  doubles->setVector(Array::VectorKind::Double, true);
  auto objects = Array::create({"a"});
  objects->setVector(Array::VectorKind::Object, false, "T");
  auto dict = Dictionary::create();
  dict->set(1, "x");
  auto weakDict = Dictionary::create(Dictionary::Keys::Weak);

  struct Case {
    const char* name;
    Value value;
    Bytes bytes;
  };
  const Case cases[] = {
      {"array with a repeated string", Array::create({"a", "a"}), {0x09, 0x05, 0x01, 0x06, 0x03, 'a', 0x06, 0x00}},
      {"associative array", assoc, {0x09, 0x03, 0x03, 'k', 0x04, 0x02, 0x01, 0x04, 0x01}},
      {"anonymous object", Object::create({{"a", 1}}), {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01}},
      {"typed object", typed, {0x0A, 0x23, 0x05, 'P', 't', 0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02}},
      {"date", Date::create(0), {0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"xml document", Xml::create("<a/>", Xml::Flavor::Document), {0x07, 0x09, '<', 'a', '/', '>'}},
      {"e4x xml", Xml::create("<a/>"), {0x0B, 0x09, '<', 'a', '/', '>'}},
      {"byte array", ByteArray::create(Bytes{1, 2, 3}), {0x0C, 0x07, 1, 2, 3}},
      {"int vector", ints, {0x0D, 0x05, 0x00, 0, 0, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"uint vector", uints, {0x0E, 0x03, 0x00, 0, 0, 0, 1}},
      {"fixed double vector", doubles, {0x0F, 0x03, 0x01, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
      {"object vector", objects, {0x10, 0x03, 0x00, 0x03, 'T', 0x06, 0x03, 'a'}},
      {"dictionary", dict, {0x11, 0x03, 0x00, 0x04, 0x01, 0x06, 0x03, 'x'}},
      {"weak dictionary", weakDict, {0x11, 0x01, 0x01}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(amf3Encode(c.value), c.bytes);
    // Decoding gives a value that encodes to the same bytes.
    EXPECT_EQ(amf3Encode(decodeOk(c.bytes)), c.bytes);
  }
  const Value v = decodeOk({0x0F, 0x03, 0x01, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0});
  ASSERT_NE(v.asArray(), nullptr);
  EXPECT_EQ(v.asArray()->vectorKind(), Array::VectorKind::Double);
  EXPECT_TRUE(v.asArray()->vectorFixed());
  EXPECT_EQ(decodeOk({0x0A, 0x23, 0x05, 'P', 't', 0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02}).asObject()->className(), "Pt");
}

TEST(Amf3, ReferenceTablesShareStringsTraitsAndObjects) {
  // [{a:1}, {a:2}, first again]: the second object reuses traits 0 and string 0; the third is object 1.
  const Bytes bytes = {0x09, 0x07, 0x01,                                   // array of 3, no associative part
                       0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01,      // {a:1} with inline dynamic traits
                       0x0A, 0x01, 0x00, 0x04, 0x02, 0x01,                 // traits ref 0, key ref 0
                       0x0A, 0x02};                                        // object ref 1
  const Value v = decodeOk(bytes);
  Array* a = v.asArray();
  ASSERT_NE(a, nullptr);
  ASSERT_EQ(a->size(), 3u);
  EXPECT_EQ(a->get(1).asObject()->get("a"), Value(2));
  EXPECT_EQ(a->get(2).asObject(), a->get(0).asObject());
  auto first = Object::create({{"a", 1}});
  EXPECT_EQ(amf3Encode(Array::create({first, Object::create({{"a", 2}}), first})), bytes);

  // The empty string is never entered in the table: the "b" after it is reference 1, not 2.
  const Value strings = decodeOk({0x09, 0x0B, 0x01, 0x06, 0x03, 'a', 0x06, 0x01, 0x06, 0x03, 'b', 0x06, 0x02, 0x06, 0x00});
  EXPECT_EQ(strings.toString(), "a,,b,b,a");
  EXPECT_EQ(amf3Encode(strings), (Bytes{0x09, 0x0B, 0x01, 0x06, 0x03, 'a', 0x06, 0x01, 0x06, 0x03, 'b', 0x06, 0x02, 0x06, 0x00}));

  // Dates, byte arrays and XML share the object table with arrays and objects.
  auto date = Date::create(1);
  const Bytes dates = amf3Encode(Array::create({date, date}));
  EXPECT_EQ(dates, (Bytes{0x09, 0x05, 0x01, 0x08, 0x01, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0x08, 0x02}));
  const Value back = decodeOk(dates);
  EXPECT_EQ(back.asArray()->get(0).asDate(), back.asArray()->get(1).asDate());
}

TEST(Amf3, SealedAndDynamicMembersDecodeInOrder) {
  // Traits: inline, dynamic, one sealed member "x", class "Pt"; then dynamic y:2.
  const Value v = decodeOk({0x0A, 0x1B, 0x05, 'P', 't', 0x03, 'x', 0x04, 0x01, 0x03, 'y', 0x04, 0x02, 0x01});
  Object* o = v.asObject();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->className(), "Pt");
  EXPECT_EQ(o->keys(), (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(o->get("y"), Value(2));
}

// Objects of one shape skip the key search while their keys repeat the last one's in order; a key given
// twice, or a change of order, must still decode as a lone object would (the later value in the first
// place).
TEST(Amf3, RepeatedShapesAndRepeatedKeysDecodeAsEachObjectStands) {
  const auto text = [](const Value& v) {
    std::string out;
    for (const auto& [key, value] : v.asObject()->entries()) out += key + "=" + value.toString() + " ";
    return out;
  };
  // Seven anonymous dynamic objects sharing the traits of the first; strings "a" 0, "b" 1, "c" 2.
  const Value rows = decodeOk({0x09, 0x0F, 0x01,
                               0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 1, 0x03, 'b', 0x04, 2, 0x01,  // a b
                               0x0A, 0x01, 0x00, 0x04, 3, 0x02, 0x04, 4, 0x01,                  // a b again
                               0x0A, 0x01, 0x00, 0x04, 5, 0x02, 0x04, 6, 0x00, 0x04, 7, 0x01,   // a b a
                               0x0A, 0x01, 0x00, 0x04, 8, 0x00, 0x04, 9, 0x01,                  // a a
                               0x0A, 0x01, 0x02, 0x04, 1, 0x00, 0x04, 2, 0x01,                  // b a
                               0x0A, 0x01, 0x02, 0x04, 3, 0x00, 0x04, 4, 0x03, 'c', 0x04, 5, 0x01,  // b a c
                               0x0A, 0x01, 0x02, 0x04, 6, 0x04, 0x04, 7, 0x01});                // b c
  ASSERT_NE(rows.asArray(), nullptr);
  std::vector<std::string> got;
  for (const auto& row : rows.asArray()->items()) got.push_back(text(row));
  EXPECT_EQ(got, (std::vector<std::string>{"a=1 b=2 ", "a=3 b=4 ", "a=7 b=6 ", "a=9 ", "b=1 a=2 ", "b=3 a=4 c=5 ",
                                           "b=6 c=7 "}));
  // Sealed names given twice, then a dynamic member of a sealed name.
  EXPECT_EQ(text(decodeOk({0x0A, 0x2B, 0x03, 'T', 0x03, 'x', 0x02, 0x04, 1, 0x04, 2, 0x02, 0x04, 3, 0x01})), "x=3 ");
  // A row and the record nested in it share the anonymous traits, each at its own depth.
  const Value nested = decodeOk({0x09, 0x05, 0x01,
                                 0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 1, 0x03, 'n', 0x0A, 0x01, 0x00, 0x04, 2, 0x01, 0x01,
                                 0x0A, 0x01, 0x00, 0x04, 3, 0x02, 0x0A, 0x01, 0x00, 0x04, 4, 0x00, 0x04, 5, 0x01, 0x01});
  ASSERT_NE(nested.asArray(), nullptr);
  const auto& two = nested.asArray()->items();
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(text(two[1]).substr(0, 4), "a=3 ");
  EXPECT_EQ(text(two[1].asObject()->get("n")), "a=5 ");
  EXPECT_EQ(text(two[0].asObject()->get("n")), "a=2 ");
}

// Decoded rows share their class name and keys; each must still change on its own, as a lone object would.
TEST(Amf3, DecodedRowsShareTheirKeysYetChangeAlone) {
  const auto text = [](const Value& v) {
    std::string out = v.asObject()->className() + "{";
    for (const auto& [key, value] : v.asObject()->entries()) out += key + "=" + value.toString() + " ";
    return out + "}";
  };
  auto rows = Array::create();
  const char* keys[][3] = {{"a", "b", "c"}, {"a", nullptr, nullptr}, {"a", "b", "c"}, {"a", "b", "d"}, {"a", "b", "c"}};
  for (int i = 0; i < 5; ++i) {
    auto row = Object::create();
    for (const char* key : keys[i])
      if (key) row->set(key, i);
    row->set("n", Object::create({{"x", i}}));
    rows->push(row);
  }
  for (int i = 0; i < 2; ++i) {
    auto typed = Object::create({{"id", i}, {"hp", 2.5}});
    typed->setClassName("game.Row");
    rows->push(typed);
  }
  const Value back = decodeOk(amf3Encode(rows));
  ASSERT_NE(back.asArray(), nullptr);
  const auto& got = back.asArray()->items();
  ASSERT_EQ(got.size(), 7u);
  EXPECT_EQ(text(got[0]), "{a=0 b=0 c=0 n=[object Object] }");
  EXPECT_EQ(text(got[1]), "{a=1 n=[object Object] }");
  EXPECT_EQ(text(got[3]), "{a=3 b=3 d=3 n=[object Object] }");
  EXPECT_EQ(text(got[4]), "{a=4 b=4 c=4 n=[object Object] }");
  EXPECT_EQ(text(got[4].asObject()->get("n")), "{x=4 }");
  EXPECT_TRUE(got[0].asObject()->sameShape(*got[2].asObject()));
  EXPECT_EQ(text(got[6]), "game.Row{id=1 hp=2.5 }");

  got[0].asObject()->set("e", 9);
  got[2].asObject()->remove("b");
  got[4].asObject()->get("n").asObject()->set("y", 1);
  got[5].asObject()->setClassName("game.Other");
  got[6].asObject()->set("id", 7);
  EXPECT_EQ(text(got[0]), "{a=0 b=0 c=0 n=[object Object] e=9 }");
  EXPECT_EQ(text(got[2]), "{a=2 c=2 n=[object Object] }");
  EXPECT_EQ(text(got[4]), "{a=4 b=4 c=4 n=[object Object] }");
  EXPECT_EQ(text(got[3].asObject()->get("n")), "{x=3 }");
  EXPECT_EQ(text(got[5]), "game.Other{id=0 hp=2.5 }");
  EXPECT_EQ(text(got[6]), "game.Row{id=7 hp=2.5 }");
}

TEST(Amf3, CyclesDecodeToTheSameObject) {
  auto o = Object::create();
  o->set("self", o);
  const Bytes bytes = amf3Encode(o);
  EXPECT_EQ(bytes, (Bytes{0x0A, 0x0B, 0x01, 0x09, 's', 'e', 'l', 'f', 0x0A, 0x00, 0x01}));
  const Value v = decodeOk(bytes);
  EXPECT_EQ(v.asObject()->get("self").asObject(), v.asObject());
  v.asObject()->clear();
  o->clear();
}

TEST(Amf3, ExternalizableObjectsNeedARegisteredReader) {
  const std::string alias = "flex.messaging.io.ArrayCollection";
  Bytes bytes = {0x0A, 0x07, static_cast<uint8_t>(alias.size() << 1 | 1)};
  bytes.insert(bytes.end(), alias.begin(), alias.end());
  bytes.insert(bytes.end(), {0x09, 0x03, 0x01, 0x04, 0x05});
  auto refused = amf3Decode(bytes);
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.status().code(), StatusCode::DataLoss);
  EXPECT_NE(refused.status().message().find(alias), std::string::npos) << refused.status().message();

  Amf3ReadOptions options;
  options.externals[alias] = [](Amf3Reader& reader, const std::string&) { return reader.readValue(); };
  auto read = amf3Decode(bytes, options);
  ASSERT_TRUE(read.ok()) << read.status().toString();
  EXPECT_EQ(read->toString(), "5");
}

// A value read earlier stays referable after the graph lets go of it: a member or dictionary key given
// twice, a weak dictionary's key, what an external reader reads and drops. Every prefix of each input
// must fail and leave no container alive.
TEST(Amf3, ValuesTheGraphLetsGoOfStayReferable) {
  const std::string alias = "game.Ext";
  Bytes external = {0x09, 0x05, 0x01, 0x0A, 0x07, static_cast<uint8_t>(alias.size() << 1 | 1)};
  external.insert(external.end(), alias.begin(), alias.end());
  external.insert(external.end(), {0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x01, 0x01, 0x0A, 0x04});
  struct Case {
    const char* name;
    Bytes bytes;
    // The referenced object, found in what was decoded.
    std::function<Value(const Value&)> referenced;
  };
  const auto second = [](const Value& v) { return v.asArray()->get(1); };
  const Case cases[] = {
      {"member given twice", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x01, 0x03, 'x', 0x04, 0x01, 0x01,
                              0x00, 0x04, 0x02, 0x03, 'b', 0x0A, 0x02, 0x01},
       [](const Value& v) { return v.asObject()->get("b"); }},
      {"associative member given twice", {0x09, 0x03, 0x03, 'k', 0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x01, 0x01,
                                          0x00, 0x04, 0x01, 0x01, 0x0A, 0x02},
       [](const Value& v) { return v.asArray()->get(0); }},
      {"dictionary key given twice", {0x09, 0x05, 0x01, 0x11, 0x05, 0x00, 0x06, 0x03, 'k', 0x0A, 0x0B, 0x01, 0x03,
                                      'x', 0x04, 0x01, 0x01, 0x06, 0x00, 0x04, 0x05, 0x0A, 0x04},
       second},
      {"weak dictionary key", {0x09, 0x05, 0x01, 0x11, 0x03, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'x', 0x04, 0x01, 0x01,
                               0x04, 0x07, 0x0A, 0x04},
       second},
      {"dropped by an external reader", external, second},
  };
  Amf3ReadOptions options;
  options.externals[alias] = [](Amf3Reader& reader, const std::string&) {
    reader.readValue();
    return Value(7);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = liveContainerCount();
    {
      auto read = amf3Decode(c.bytes, options);
      ASSERT_TRUE(read.ok()) << read.status().toString();
      const Value found = c.referenced(*read);
      ASSERT_TRUE(found.isObject());
      EXPECT_EQ(found.asObject()->get("x"), Value(1));
    }
    for (size_t n = 0; n < c.bytes.size(); ++n) {
      auto cut = amf3Decode(std::span<const uint8_t>(c.bytes.data(), n), options);
      EXPECT_FALSE(cut.ok()) << n;
    }
    EXPECT_EQ(liveContainerCount(), before);
  }
}

TEST(Amf3, HostileInputGivesDataLossWithTheOffset) {
  Bytes deep;
  for (int i = 0; i < 2000; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
  deep.push_back(0x01);
  // A 1,000-byte string referenced 5,000 times would copy 5 MB out of 6 KB.
  Bytes bomb = {0x09, 0xCE, 0x13, 0x01, 0x06, 0x8F, 0x51};
  bomb.resize(bomb.size() + 1000, 'x');
  for (int i = 0; i < 5000; ++i) bomb.insert(bomb.end(), {0x06, 0x00});
  // 5,000 objects under a 1,000-byte member name whose second key changes each time, so each one copies
  // the name into keys of its own.
  Bytes names = {0x09, 0xCE, 0x11, 0x01, 0x0A, 0x0B, 0x01, 0x8F, 0x51};
  names.resize(names.size() + 1000, 'x');
  names.insert(names.end(), {0x04, 0x01, 0x03, 'b', 0x04, 0x01, 0x01});
  names.insert(names.end(), {0x0A, 0x01, 0x00, 0x04, 0x01, 0x03, 'c', 0x04, 0x01, 0x01});
  for (int i = 2; i < 5000; ++i) names.insert(names.end(), {0x0A, 0x01, 0x00, 0x04, 0x01, uint8_t(i % 2 ? 0x04 : 0x02), 0x04, 0x01, 0x01});
  struct Case {
    const char* name;
    Bytes bytes;
    const char* mention;
  };
  const Case cases[] = {
      {"empty input", {}, "offset 0"},
      {"string without header", {0x06}, "offset 1"},
      {"string shorter than its length", {0x06, 0x0B, 'h'}, "offset 2"},
      {"string reference to nothing", {0x06, 0x00}, "string reference 0 of 0"},
      {"array count beyond the input", {0x09, 0xBF, 0xFF, 0xFF, 0xFF, 0x01}, "array count"},
      {"traits reference to nothing", {0x0A, 0x01}, "traits reference 0 of 0"},
      {"object reference to nothing", {0x0A, 0x02}, "object reference 1 of 0"},
      {"unknown marker", {0x12}, "unknown marker 0x12 at offset 0"},
      {"int vector count beyond the input", {0x0D, 0x81, 0x01, 0x00, 0, 0, 0, 0}, "int vector count 64"},
      {"double truncated", {0x05, 0x3F, 0xF0}, "offset 1"},
      {"dictionary count beyond the input", {0x11, 0x09, 0x00, 0x04, 0x01}, "dictionary count 4"},
      {"sealed count beyond the input", {0x0A, 0x8C, 0x43, 0x01}, "sealed member count"},
      {"unterminated dynamic members", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01}, "truncated"},
      {"nesting too deep", deep, "nesting deeper than 1024"},
      {"string reference bomb", bomb, "references expand"},
      {"member name bomb", names, "references expand"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = amf3Decode(c.bytes);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.status().code(), StatusCode::DataLoss);
    EXPECT_NE(r.status().message().find(c.mention), std::string::npos) << r.status().message();
  }
}

TEST(Amf3, TruncatingAnyValidEncodingFailsCleanly) {
  auto root = Object::create({{"name", "card"}, {"n", 3}, {"hp", 1.25}});
  auto list = Array::create({root, "card", Date::create(5), ByteArray::create(Bytes{9, 9})});
  list->ensureAssociative().set("k", Xml::create("<x/>"));
  const Bytes full = amf3Encode(list);
  for (size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    auto r = amf3Decode(std::span<const uint8_t>(full.data(), n));
    EXPECT_FALSE(r.ok());
  }
  EXPECT_TRUE(amf3Decode(full).ok());
}

TEST(Amf3, RoundTripIsDeterministicAndDeepCloneEncodesAlike) {
  auto shared = Object::create({{"id", 7}});
  auto root = Object::create();
  root->set("rows", Array::create({shared, shared, Object::create({{"id", 8}, {"name", "\xE4\xB8\xAD"}})}));
  auto d = Dictionary::create();
  d->set(shared, "first");
  d->set("key", 2.5);
  root->set("dict", d);
  root->set("big", uint32_t{4000000000u});
  const Bytes once = amf3Encode(root);
  const Value back = decodeOk(once);
  EXPECT_EQ(amf3Encode(back), once);
  EXPECT_EQ(amf3Encode(Value(root).deepClone()), once);
  Dictionary* dict = back.asObject()->get("dict").asDictionary();
  ASSERT_NE(dict, nullptr);
  // The dictionary's key is the same decoded object as the rows' first entry.
  EXPECT_EQ(dict->get(back.asObject()->get("rows").asArray()->get(0)), Value("first"));
}

TEST(Amf3, ByteArrayReadsAndWritesObjectsAtThePosition) {
  ByteArray b;
  b.writeByte(0x7F);
  b.writeObject(Object::create({{"a", 1}}));
  b.writeObject("after");
  b.setPosition(1);
  const Value first = b.readObject();
  EXPECT_EQ(first.asObject()->get("a"), Value(1));
  EXPECT_EQ(b.readObject(), Value("after"));
  EXPECT_EQ(b.bytesAvailable(), 0u);
  EXPECT_THROW(b.readObject(), RangeError);

  auto truncated = ByteArray::create(Bytes{0x06, 0x0B, 'h'});
  EXPECT_THROW(truncated->readObject(), RangeError);
  EXPECT_EQ(truncated->position(), 0u);
}

TEST(Amf3, ReaderReadsValuesOneAfterAnotherWithFreshTables) {
  const Bytes bytes = {0x06, 0x03, 'a', 0x06, 0x03, 'a', 0x06, 0x00};
  Amf3Reader reader(bytes);
  EXPECT_EQ(reader.read().value(), Value("a"));
  EXPECT_EQ(reader.read().value(), Value("a"));
  // A reference into the table of an earlier read is not valid.
  EXPECT_FALSE(reader.read().ok());
  EXPECT_EQ(reader.offset(), 6u);
}

}  // namespace
}  // namespace rt
