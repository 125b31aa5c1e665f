/*
 * Converts small XML texts with XMLToObject and walks the resulting objects key by key. The shape
 * of a result depends on how often a name occurs and on whether an element has attributes. Input
 * that cannot be converted yields null rather than an exception.
 */
#include "lib/data/XMLToObject.h"

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"

namespace lib {
namespace {

// Gives an empty value when a level is not an object, so a chain of calls ends in a failed
// expectation instead of a null access.
rt::Value at(const rt::Value& v, std::string_view key) { return v.asObject() ? v.asObject()->get(key) : rt::Value(); }

TEST(XMLToObject, RepeatedNamesBecomeListsSingleOnesStayValues) {
  rt::Value two = XMLToObject::to("<list><item>a</item><item>b</item></list>");
  rt::Value items = at(at(two, "list"), "item");
  ASSERT_TRUE(items.isArray());
  EXPECT_EQ(items.asArray()->items(), (std::vector<rt::Value>{"a", "b"}));
  // A single item is the value itself, not a list of one, so callers have to handle both shapes.
  // Spaces around the text are trimmed.
  rt::Value one = XMLToObject::to("<list>\n  <item> a </item>\n</list>");
  EXPECT_EQ(at(at(one, "list"), "item"), rt::Value("a"));
}

TEST(XMLToObject, AttributesTextAndEmptyElements) {
  // Attributes turn an element into a record with its text under value. Without text that key is
  // absent, as for n, while an element with neither attributes nor content becomes an empty text.
  rt::Value v = XMLToObject::to("<r><e id=\"1\">x</e><empty/><n id=\"2\"/><box><in>1</in></box></r>");
  rt::Value r = at(v, "r");
  EXPECT_EQ(at(at(r, "e"), "id"), rt::Value("1"));
  EXPECT_EQ(at(at(r, "e"), "value"), rt::Value("x"));
  EXPECT_EQ(at(r, "empty"), rt::Value(""));
  EXPECT_EQ(at(at(r, "n"), "id"), rt::Value("2"));
  EXPECT_FALSE(at(r, "n").asObject()->has("value"));
  EXPECT_EQ(at(at(r, "box"), "in"), rt::Value("1"));
}

TEST(XMLToObject, AttributeRecordsReceiveTheirChildElements) {
  rt::Value v = XMLToObject::to(
      "<data ver=\"3\"><loader><file url=\"a\"><item name=\"x\"/></file><file url=\"b\"/></loader></data>");
  rt::Value data = at(v, "data");
  EXPECT_EQ(at(data, "ver"), rt::Value("3"));
  // Records with attributes still group repeated children into a list, in document order.
  rt::Value files = at(at(data, "loader"), "file");
  ASSERT_TRUE(files.isArray());
  EXPECT_EQ(at(files.asArray()->get(0), "url"), rt::Value("a"));
  EXPECT_EQ(at(at(files.asArray()->get(0), "item"), "name"), rt::Value("x"));
  EXPECT_EQ(at(files.asArray()->get(1), "url"), rt::Value("b"));
}

TEST(XMLToObject, NamespacesCommentsAndNoDocument) {
  // Keys join the namespace URI and the local name with two colons, for attributes too. Passing
  // true leaves the local name alone.
  const char* text = "<a:root xmlns:a=\"urn:x\"><!-- note --><a:item a:k=\"v\">t</a:item><?pi x?></a:root>";
  rt::Value named = XMLToObject::to(text);
  rt::Value item = at(at(named, "urn:x::root"), "urn:x::item");
  EXPECT_EQ(at(item, "urn:x::k"), rt::Value("v"));
  EXPECT_EQ(at(item, "value"), rt::Value("t"));
  rt::Value plain = XMLToObject::to(text, true);
  EXPECT_EQ(at(at(at(plain, "root"), "item"), "value"), rt::Value("t"));
  EXPECT_TRUE(XMLToObject::to("").isNull());
  EXPECT_TRUE(XMLToObject::to("<open>").isNull());
  EXPECT_TRUE(XMLToObject::to(rt::Value()).isNull());
  EXPECT_EQ(at(at(XMLToObject::to(rt::Value(rt::Xml::create("<x><y>1</y></x>"))), "x"), "y"), rt::Value("1"));
}

TEST(XMLToObject, DeepNestingIsRefusedNotRecursedWithoutEnd) {
  // 5000 open levels must give null before recursion can exhaust the stack.
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<a>";
  for (int i = 0; i < 5000; ++i) deep += "</a>";
  EXPECT_TRUE(XMLToObject::to(deep).isNull());
}

}  // namespace
}  // namespace lib
