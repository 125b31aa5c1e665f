/*
 * Pins down how a Value converts, compares, copies and clones, mostly through tables whose rows
 * pair an input with the ECMAScript result. The conversion tests come first because equality leans
 * on them: loose comparison turns mixed kinds into numbers or texts. The lifetime and text tests
 * then check that a Value keeps its content whatever happens to the one it came from. Deep cloning
 * is checked on one graph with sharing, cycles and each container, and the last tests cover the
 * key order of Object, on which its listings depend.
 */
#include "engine/value/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/RuntimeLog.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Date.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace rt {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ValueConversion, NumberToStringFollowsEcmaScript) {
  struct Case {
    double in;
    const char* want;
  };
  // The form changes with the magnitude: 1e20 is written out in full and 1e21 takes an exponent,
  // while at the small end 0.000001 is still plain and 1e-7 is not. Between those the shortest
  // digits that read back as the same double are used, hence 0.1 but 0.30000000000000004 for the
  // sum. Negative zero loses its sign.
  const Case cases[] = {
      {0.0, "0"},          {-0.0, "0"},
      {1, "1"},            {-1.5, "-1.5"},
      {0.1, "0.1"},        {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1e+21"},     {1e20, "100000000000000000000"},
      {123456789012, "123456789012"},
      {1e-7, "1e-7"},      {1e-6, "0.000001"},
      {1.5e-7, "1.5e-7"},  {-2.5e25, "-2.5e+25"},
      {123.456, "123.456"}, {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {4294967296.0, "4294967296"}, {0.000123, "0.000123"},
      {kNaN, "NaN"},       {kInf, "Infinity"},
      {-kInf, "-Infinity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(numberToString(c.in), c.want);
    // The same text must come out through a Value, whichever way it stores the number.
    EXPECT_EQ(Value(c.in).toString(), c.want);
  }
  EXPECT_EQ(Value(int32_t{-7}).toString(), "-7");
  EXPECT_EQ(Value(uint32_t{4000000000u}).toString(), "4000000000");
}

TEST(ValueConversion, StringToNumberTrimsAndRejectsJunk) {
  struct Case {
    const char* in;
    double want;  // NaN: expect NaN
  };
  // After trimming, the whole text has to be a number, so "12px" and "1e" give NaN while blank
  // text gives 0. Several rows are forms that C's strtod accepts and this must not: "inf", "nan",
  // "infinity" and the hex float "0x1p3". Trimming covers U+00A0 and U+3000 as well as ASCII
  // blanks; that literal is split so that the 7 is not read as part of the hex escape before it.
  const Case cases[] = {
      {"", 0},           {"  ", 0},          {" 12 ", 12},         {"\t\n-3.5\r", -3.5},
      {"0x1F", 31},      {"0XfF", 255},      {"0x", kNaN},         {"-0x10", kNaN},
      {"Infinity", kInf}, {"-Infinity", -kInf}, {"+Infinity", kInf}, {"infinity", kNaN},
      {"inf", kNaN},     {"nan", kNaN},      {"NaN", kNaN},        {"1e3", 1000},
      {".5", 0.5},       {"5.", 5},          {"+.5e1", 5},         {"1e", kNaN},
      {"12px", kNaN},    {"0x1p3", kNaN},    {"1 2", kNaN},        {".", kNaN},
      {"\xC2\xA0" "7\xE3\x80\x80", 7},       {"00012", 12},        {"1e400", kInf},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    const double got = stringToNumber(c.in);
    // NaN compares unequal to itself, so EXPECT_EQ could never pass for these rows.
    if (std::isnan(c.want)) EXPECT_TRUE(std::isnan(got)) << got;
    else EXPECT_EQ(got, c.want);
  }
}

TEST(ValueConversion, IntegerConversionsWrapModulo2To32) {
  struct Case {
    double in;
    int32_t i32;
    uint32_t u32;
  };
  // The fraction is cut toward zero first, then the rest is taken modulo 2^32: -3.9 becomes -3,
  // which is 4294967293 unsigned. -2147483649 plus 2^32 is 2147483647, so it wraps to the largest
  // int. 1e20 leaves 1661992960, which is below 2^31 and therefore the same in both columns. NaN
  // and the infinities have no remainder and give 0.
  const Case cases[] = {
      {0, 0, 0},
      {-1, -1, 4294967295u},
      {4294967296.0, 0, 0},
      {4294967297.0, 1, 1},
      {2147483648.0, -2147483647 - 1, 2147483648u},
      {-2147483649.0, 2147483647, 2147483647u},
      {3.9, 3, 3},
      {-3.9, -3, 4294967293u},
      {1e20, 1661992960, 1661992960u},
      {kNaN, 0, 0},
      {kInf, 0, 0},
      {-kInf, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(toInt32(c.in), c.i32);
    EXPECT_EQ(toUint32(c.in), c.u32);
    EXPECT_EQ(Value(c.in).toInt32(), c.i32);
  }
  EXPECT_EQ(Value("0x10").toInt32(), 16);
  EXPECT_EQ(Value(true).toInt32(), 1);
  EXPECT_EQ(Value().toInt32(), 0);
}

TEST(ValueConversion, BooleanAndNumberOfEachKind) {
  struct Case {
    const char* name;
    Value v;
    bool boolean;
    double number;  // NaN: expect NaN
  };
  // Among strings only the empty one is false, so "0" and "false" are both true. Arrays are true
  // even when empty, but their number is that of their text: an empty array reads as "" and gives
  // 0, [7] reads as "7" and gives 7. A plain object's text is no number, hence NaN.
  const Case cases[] = {
      {"undefined", Value(), false, kNaN},
      {"null", nullptr, false, 0},
      {"true", true, true, 1},
      {"int 0", int32_t{0}, false, 0},
      {"uint 5", uint32_t{5}, true, 5},
      {"NaN", kNaN, false, kNaN},
      {"-0", -0.0, false, 0},
      {"empty string", "", false, 0},
      {"string 0", "0", true, 0},
      {"string false", "false", true, kNaN},
      {"object", Object::create(), true, kNaN},
      {"empty array", Array::create(), true, 0},
      {"array [7]", Array::create({7}), true, 7},
      {"date", Date::create(1500), true, 1500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.v.toBoolean(), c.boolean);
    if (std::isnan(c.number)) EXPECT_TRUE(std::isnan(c.v.toNumber()));
    else EXPECT_EQ(c.v.toNumber(), c.number);
  }
}

TEST(ValueConversion, ToStringOfReferenceKinds) {
  // Undefined and null elements add no text but keep their commas.
  EXPECT_EQ(Value(Array::create({1, Value(), "a", nullptr, 2.5})).toString(), "1,,a,,2.5");
  auto cyclic = Array::create({1});
  // The array now contains itself. Met again while it is being joined, it counts as empty text,
  // which ends the recursion and leaves "1,".
  cyclic->push(cyclic);
  EXPECT_EQ(Value(cyclic).toString(), "1,");
  // Drops the reference to itself; otherwise the array would keep itself alive.
  cyclic->clear();
  {
    // Shared arrays nested forty deep join to 2^40 texts: cut, with an error.
    auto nested = Array::create({std::string(100, 'x')});
    for (int i = 0; i < 40; ++i) nested = Array::create({nested, nested});
    // Has to exist before the conversion, since it is the conversion that logs the cut.
    CapturedLog log;
    const std::string text = Value(nested).toString();
    EXPECT_EQ(text.size(), Value::kMaxValueText);
    // The cut keeps the beginning: the first 100 characters, the comma of the innermost join, then
    // the start of the next copy.
    EXPECT_EQ(text.substr(0, 102), std::string(100, 'x') + ",x");
    EXPECT_TRUE(log.contains("Array text cut")) << (log.lines().empty() ? "" : log.lines()[0]);
  }
  EXPECT_EQ(Value(Object::create()).toString(), "[object Object]");
  EXPECT_EQ(Value(Date::create(0)).toString(), "Thu Jan 1 00:00:00 GMT+0000 1970");
  EXPECT_EQ(Value(Date::create(kNaN)).toString(), "Invalid Date");
  EXPECT_EQ(Value(Xml::create("<a/>")).toString(), "<a/>");
  // Only the flavor differs between these two: the default one has a type name of its own, a
  // document reports itself as an object.
  EXPECT_STREQ(Value(Xml::create("<a/>")).typeOf(), "xml");
  EXPECT_STREQ(Value(Xml::create("<a/>", Xml::Flavor::Document)).typeOf(), "object");
  EXPECT_STREQ(Value(nullptr).typeOf(), "object");
  EXPECT_STREQ(Value(uint32_t{1}).typeOf(), "number");
}

TEST(ValueEquality, LooseAndStrictTables) {
  auto obj = Object::create();
  auto arr = Array::create({1});
  auto fn = makeFunction([](Args) {});
  struct Case {
    const char* name;
    Value a, b;
    bool loose, strict;
  };
  // Numbers compare by value whatever their storage, so int 1, uint 1 and 1.0 are equal even
  // strictly. A boolean is turned into a number first, which is why true equals "1" but not 2.
  // Null equals undefined and neither 0 nor an object. Reference kinds are strictly equal only by
  // identity; against a string or number they are compared through their text, and so an array
  // holding 1 equals both "1" and 1.
  const Case cases[] = {
      {"null == undefined", nullptr, Value(), true, false},
      {"null == 0", nullptr, 0, false, false},
      {"undefined == false", Value(), false, false, false},
      {"\"1\" == 1", "1", 1, true, false},
      {"\"\" == 0", "", 0, true, false},
      {"\" 1 \" == 1", " 1 ", 1, true, false},
      {"\"0x10\" == 16", "0x10", 16, true, false},
      {"true == 1", true, 1, true, false},
      {"true == \"1\"", true, "1", true, false},
      {"false == \"\"", false, "", true, false},
      {"true == 2", true, 2, false, false},
      {"NaN == NaN", kNaN, kNaN, false, false},
      {"int 1 === uint 1", int32_t{1}, uint32_t{1}, true, true},
      {"int 1 === 1.0", int32_t{1}, 1.0, true, true},
      {"0 === -0", 0.0, -0.0, true, true},
      {"\"a\" === \"a\"", "a", "a", true, true},
      {"\"a\" == \"b\"", "a", "b", false, false},
      {"same object", obj, obj, true, true},
      {"different objects", obj, Object::create(), false, false},
      {"array == \"1\"", arr, "1", true, false},
      {"array == 1", arr, 1, true, false},
      {"object == \"[object Object]\"", obj, "[object Object]", true, false},
      {"object == null", obj, nullptr, false, false},
      {"same function", fn, fn, true, true},
      {"different lambdas", fn, makeFunction([](Args) {}), false, false},
      {"date == its ms text", Date::create(0), "Thu Jan 1 00:00:00 GMT+0000 1970", true, false},
      {"xml text", Xml::create("<a/>"), Xml::create("<a/>"), true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.looseEquals(c.b), c.loose);
    // Each pair is tried both ways round, because the two operands may take different conversion
    // paths and the answer must not depend on their order.
    EXPECT_EQ(c.b.looseEquals(c.a), c.loose);
    EXPECT_EQ(c.a.strictEquals(c.b), c.strict);
    EXPECT_EQ(c.b.strictEquals(c.a), c.strict);
  }
}

// Copies, moves and assignments of every kind, including a value assigned from inside what it holds.
TEST(ValueLifetime, CopyMoveAndAssignKeepEveryKind) {
  // One Value of each kind, with both a short and a long text because the two are stored
  // differently. The last is an empty object pointer, which must turn into null and not into an
  // object that points nowhere.
  const std::vector<Value> kinds = {Value(), Value(nullptr), Value(true), Value(-7), Value(7u), Value(2.5),
                                    Value("short"), Value(std::string(40, 'x')), Value(Object::create({{"n", 1}})),
                                    Value(Array::create({1})), Value(Dictionary::create()),
                                    Value(ByteArray::create(std::vector<uint8_t>{1})), Value(Date::create(3)),
                                    Value(Xml::create("<x/>", Xml::Flavor::Document)),
                                    Value(makeFunction([](Args) {})), Value(std::shared_ptr<Object>())};
  for (const Value& original : kinds) {
    SCOPED_TRACE(original.typeOf());
    Value copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.kind(), original.kind());
    Value moved = std::move(copy);
    EXPECT_EQ(moved, original);
    // With 16 values this tries 256 ordered pairs, by copy and by move, so each kind is released
    // and replaced by each other one.
    for (const Value& other : kinds) {
      Value target = other;
      target = original;
      EXPECT_EQ(target, original);
      Value source = original;
      target = other;
      target = std::move(source);
      EXPECT_EQ(target, original);
    }
    Value self = original;
    // Through the alias, source and target are one Value. An assignment that released its old
    // content before taking the new would destroy what it is about to read.
    Value& alias = self;
    self = alias;
    EXPECT_EQ(self, original);
    self = std::move(alias);
    EXPECT_EQ(self, original);
  }
  EXPECT_TRUE(Value(std::shared_ptr<Object>()).isNull());

  // The only reference to the holder goes away during the assignment.
  Value holder = Object::create({{"inner", std::string(40, 'y')}});
  holder = holder.asObject()->get("inner");
  EXPECT_EQ(holder, Value(std::string(40, 'y')));
  Value nested = Object::create({{"inner", Array::create({5})}});
  // The source of this move lies inside the object that the assignment releases, so its content
  // must be taken out before the object goes.
  nested = std::move(*nested.asObject()->find("inner"));
  ASSERT_NE(nested.asArray(), nullptr);
  EXPECT_EQ(nested.asArray()->get(0), Value(5));
}

// Short texts live inside the Value and long ones are shared by its copies: either way each copy reads the
// same bytes for as long as it lives, whatever happens to the others.
TEST(ValueText, EveryCopyKeepsItsBytes) {
  // Lengths 15, 16 and 17 lie around the limit for texts kept in place. The text with a NUL inside
  // is given its length of 10, as it would otherwise end after three bytes. The last is 31 bytes
  // of UTF-8, past the limit though it has far fewer characters.
  const std::string texts[] = {"", "a", std::string(15, 'b'), std::string(16, 'c'), std::string(17, 'd'),
                               std::string("nul\0inside", 10), "火焰战士的第1234张卡牌"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text.size());
    // Held by pointer so that it can be destroyed below while its copies are still in use.
    auto original = std::make_unique<Value>(text);
    ASSERT_TRUE(original->asString());
    EXPECT_EQ(*original->asString(), text);
    const Value copy = *original;
    Value assigned = 1;
    assigned = *original;
    Value moved = std::move(*original);
    // A text that was moved from stays a string, now an empty one, and does not turn into
    // undefined.
    EXPECT_EQ(original->asString(), std::optional<std::string_view>(""));
    original.reset();
    const Value* copies[] = {&copy, &assigned, &moved};
    for (const Value* v : copies) {
      EXPECT_EQ(v->toString(), text);
      EXPECT_EQ(v->toBoolean(), !text.empty());
      EXPECT_TRUE(v->strictEquals(Value(text)));
    }
  }
  // One text is a prefix of the other, so the lengths have to be compared too.
  EXPECT_FALSE(Value(std::string(17, 'd')).strictEquals(Value(std::string(16, 'd'))));
  EXPECT_FALSE(Value(1).asString());
}

TEST(ValueDeepClone, CopiesEveryKindAndKeepsSharingAndCycles) {
  auto shared = Object::create({{"n", 1}});
  auto root = Object::create();
  root->setClassName("game.Model");
  // The same object is reached three ways: twice here and once as a dictionary value. The clone
  // must hold one copy of it, not three.
  auto list = Array::create({shared, shared});
  list->ensureAssociative().set("tag", "x");
  list->setVector(Array::VectorKind::Object, true, "game.Model");
  root->set("list", list);
  root->set("self", root);
  auto bytes = ByteArray::create(std::vector<uint8_t>{1, 2, 3});
  // Set away from the start, so that a clone which only copied the bytes would show.
  bytes->setPosition(2);
  root->set("bytes", bytes);
  root->set("when", Date::create(42));
  root->set("doc", Xml::create("<x/>", Xml::Flavor::Document));
  auto key = Object::create();
  auto dict = Dictionary::create(Dictionary::Keys::Weak);
  dict->set(key, shared);
  dict->set("k", 5);
  root->set("dict", dict);
  auto fn = makeFunction([](Args) {});
  root->set("fn", fn);

  const Value copy = Value(root).deepClone();
  // Borrowed from `copy`, which has to outlive it and the other raw pointers taken below.
  Object* c = copy.asObject();
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, root.get());
  EXPECT_EQ(c->className(), "game.Model");
  // The cycle must close on the clone; a link back to `root` would tie the two graphs together.
  EXPECT_EQ(c->get("self").asObject(), c);
  Array* l = c->get("list").asArray();
  ASSERT_NE(l, nullptr);
  EXPECT_NE(l, list.get());
  EXPECT_EQ(l->get(0).asObject(), l->get(1).asObject());
  EXPECT_NE(l->get(0).asObject(), shared.get());
  EXPECT_EQ(l->associative()->get("tag"), Value("x"));
  EXPECT_EQ(l->vectorKind(), Array::VectorKind::Object);
  EXPECT_TRUE(l->vectorFixed());
  EXPECT_EQ(l->vectorTypeName(), "game.Model");
  ByteArray* b = c->get("bytes").asByteArray();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, bytes.get());
  EXPECT_EQ(b->length(), 3u);
  EXPECT_EQ(b->position(), 2u);
  EXPECT_EQ(c->get("when").asDate()->time(), 42);
  EXPECT_NE(c->get("when").asDate(), root->get("when").asDate());
  EXPECT_TRUE(c->get("doc").asXml()->isDocument());
  Dictionary* d = c->get("dict").asDictionary();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->weakKeys());
  // Keys are the same identities; values are the copies, shared with the array's.
  EXPECT_EQ(d->get(key).asObject(), l->get(0).asObject());
  EXPECT_EQ(d->get("k"), Value(5));
  // Functions are not duplicated: the clone refers to the same one.
  EXPECT_EQ(c->get("fn"), Value(fn));

  // The copy is independent.
  l->get(0).asObject()->set("n", 2);
  EXPECT_EQ(shared->get("n"), Value(1));
  // Break the cycles so the graphs can be freed.
  c->remove("self");
  root->remove("self");
}

TEST(ObjectOrder, RemoveKeepsOrderAndIndexes) {
  auto o = Object::create({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}});
  EXPECT_TRUE(o->remove("b"));
  EXPECT_FALSE(o->remove("b"));
  EXPECT_EQ(o->keys(), (std::vector<std::string>{"a", "c", "d"}));
  EXPECT_EQ(o->get("c"), Value(3));
  EXPECT_EQ(o->get("d"), Value(4));
  // A removed key that is set again goes to the end, while setting "a", which is still present,
  // changes its value in place.
  o->set("b", 5);
  o->set("a", 0);
  EXPECT_EQ(o->keys(), (std::vector<std::string>{"a", "c", "d", "b"}));
  EXPECT_TRUE(o->remove("b"));
  EXPECT_EQ(o->get("d"), Value(4));
}

TEST(ObjectOrder, LargeObjectsKeepOrderThroughTheIndex) {
  auto o = Object::create();
  // Enough keys to make lookups go through the hashed index, which must follow the entries as
  // removals shift them.
  for (int i = 0; i < 40; ++i) o->set("k" + std::to_string(i), i);
  o->set("k5", -5);  // present: keeps its place
  EXPECT_EQ(o->size(), 40u);
  EXPECT_EQ(o->entries()[5].second, Value(-5));
  for (int i = 0; i < 40; i += 2) EXPECT_TRUE(o->remove("k" + std::to_string(i)));
  // Removing through a view of the entry's own key.
  EXPECT_TRUE(o->remove(o->entries()[0].first));
  EXPECT_EQ(o->size(), 19u);
  EXPECT_EQ(o->entries()[0].first, "k3");
  // After the 20 even keys and k1 are gone, each remaining key must still lead to its own value.
  for (int i = 3; i < 40; i += 2) EXPECT_EQ(o->get("k" + std::to_string(i)), Value(i == 5 ? -5 : i));
  EXPECT_FALSE(o->has("k1"));
  auto copy = o->clone();
  EXPECT_EQ(copy->get("k39"), Value(39));
}

}  // namespace
}  // namespace rt
