/*
 * Feeds text to jsonParse and values to jsonStringify and checks what each returns, since bad
 * input comes back as a status and not as an exception. Parsing is checked for key order, for the
 * choice between Int and Number, and for the limits that turn a text into an error. Writing is
 * checked for what is left out or becomes null, and for how cycles and runaway sharing end. One
 * test sends written text back through the parser and expects the same text again.
 */
#include "engine/value/Json.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Date.h"
#include "engine/value/Object.h"

namespace rt {
namespace {

TEST(Json, ParseKeepsKeyOrderAndTypesNumbers) {
  // A whole number becomes Int only when it fits 32 signed bits: 2147483647 does, 2147483648 is
  // one too many and becomes Number. 1.0 is Number too, because it is written with a fraction.
  auto r = jsonParse(R"({"z":1,"a":[2147483647,2147483648,-2147483648,1.5,1.0,1e3],"m":{"k":null,"t":true},"s":"\u4e2d\n"})");
  ASSERT_TRUE(r.ok()) << r.status().toString();
  Object* o = r->asObject();
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->keys(), (std::vector<std::string>{"z", "a", "m", "s"}));
  Array* a = o->get("a").asArray();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->get(0).kind(), Value::Kind::Int);
  EXPECT_EQ(a->get(1).kind(), Value::Kind::Number);
  EXPECT_EQ(a->get(1).toNumber(), 2147483648.0);
  EXPECT_EQ(a->get(2).kind(), Value::Kind::Int);
  EXPECT_EQ(a->get(3).kind(), Value::Kind::Number);
  EXPECT_EQ(a->get(4).kind(), Value::Kind::Number);
  EXPECT_TRUE(o->get("m").asObject()->get("k").isNull());
  EXPECT_EQ(o->get("s"), Value("\xE4\xB8\xAD\n"));
}

TEST(Json, ParseErrorsNameTheOffset) {
  const char* bad[] = {"", "{", "{\"a\":}", "[1,]", "nul", "{\"a\":1}x", "'a'"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    auto r = jsonParse(text);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.status().code(), StatusCode::InvalidArgument);
    EXPECT_NE(r.status().message().find("at byte"), std::string::npos) << r.status().message();
  }
  // Numbers past a double's range are an error, not an exception.
  for (const char* text : {"1e400", "[-1e400]", "{\"a\":123456789e999}"}) {
    SCOPED_TRACE(text);
    auto r = jsonParse(text);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.status().code(), StatusCode::InvalidArgument);
  }
  // The brackets match, so only the depth of 600 can get this text refused.
  std::string deep(600, '[');
  deep += std::string(600, ']');
  EXPECT_FALSE(jsonParse(deep).ok());
}

TEST(Json, StringifyAsThePlatformDoes) {
  auto o = Object::create();
  o->set("b", 1);
  o->set("a", 0.1);
  o->set("nan", std::numeric_limits<double>::quiet_NaN());
  o->set("inf", std::numeric_limits<double>::infinity());
  // Undefined and functions drop their whole member, yet undefined inside an array is written as
  // null, so that later elements keep their places.
  o->set("skip", Value());
  o->set("fn", makeFunction([](Args) {}));
  o->set("list", Array::create({Value(), 1e21, "q\"\\\x01", nullptr, true}));
  o->set("when", Date::create(0));
  o->set("u", uint32_t{4000000000u});
  auto r = jsonStringify(o);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(*r,
            R"({"b":1,"a":0.1,"nan":null,"inf":null,"list":[null,1e+21,"q\"\\\u0001",null,true],)"
            R"("when":"Thu Jan 1 00:00:00 GMT+0000 1970","u":4000000000})");
  EXPECT_EQ(jsonStringify(Value()).value(), "null");
  EXPECT_EQ(jsonStringify("x").value(), "\"x\"");

  // Round trip through the parser keeps order and values.
  auto back = jsonParse(*r);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(jsonStringify(*back).value(), *r);
}

TEST(Json, StringifyRefusesCyclesButAllowsSharing) {
  auto shared = Object::create({{"n", 1}});
  auto list = Array::create({shared, shared});
  EXPECT_EQ(jsonStringify(list).value(), R"([{"n":1},{"n":1}])");
  auto cyclic = Object::create();
  cyclic->set("self", cyclic);
  auto r = jsonStringify(cyclic);
  EXPECT_FALSE(r.ok());
  // The object holds a reference to itself and would never be freed without this.
  cyclic->clear();

  // Forty levels of an array shared twice would be 2^40 texts; the text is capped instead.
  auto nested = Array::create({std::string(100, 'x')});
  // Each pass doubles the text but adds just one array of two references, so the input itself
  // stays small.
  for (int i = 0; i < 40; ++i) nested = Array::create({nested, nested});
  auto capped = jsonStringify(nested);
  ASSERT_FALSE(capped.ok());
  EXPECT_NE(capped.status().message().find("longer than"), std::string::npos) << capped.status().message();
}

}  // namespace
}  // namespace rt
