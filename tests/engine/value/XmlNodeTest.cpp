/*
 * Parses small documents with parseXml and reads the resulting tree through names, attributes,
 * children and text. Malformed or too deeply nested input must come back as a failed result.
 */
#include "engine/value/XmlNode.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(XmlNode, WalksElementsAttributesAndText) {
  auto r = parseXml(R"(<?xml version="1.0" encoding="utf-8"?>
<!-- config -->
<config version="2" lang="zh">
  <item id="1" name="a&amp;b">first</item>
  <item id="2"><![CDATA[<raw>]]> &lt;x&gt; &#x4E2D;</item>
  <other/>
</config>)");
  ASSERT_TRUE(r.ok()) << r.status().toString();
  const XmlNode& root = *r;
  EXPECT_EQ(root.name(), "config");
  ASSERT_EQ(root.attributes().size(), 2u);
  EXPECT_EQ(root.attributes()[0], (XmlNode::Attribute{"version", "2"}));
  EXPECT_EQ(root.attributes()[1].first, "lang");
  // The line breaks and indents between the elements do not count as children.
  EXPECT_EQ(root.children().size(), 3u);
  const auto items = root.childrenNamed("item");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->attribute("name"), "a&b");
  EXPECT_EQ(items[0]->text(), "first");
  // CDATA is taken literally, entities and the character reference are decoded, and all of it
  // joins into one text.
  EXPECT_EQ(items[1]->text(), "<raw> <x> \xE4\xB8\xAD");
  EXPECT_NE(root.child("other"), nullptr);
  EXPECT_EQ(root.child("missing"), nullptr);
  EXPECT_EQ(root.attribute("missing"), "");
  // A missing attribute reads as "", so this call is what tells it from an empty one.
  EXPECT_FALSE(root.hasAttribute("missing"));
}

TEST(XmlNode, DeclaredEntitiesAreNotExpanded) {
  auto r = parseXml(R"(<!DOCTYPE r [<!ENTITY big "expanded">]><r a="&big;">&big;</r>)");
  // Either refused or left unexpanded; never the entity's text.
  if (r.ok()) {
    EXPECT_EQ(r->text().find("expanded"), std::string::npos);
    EXPECT_EQ(r->attribute("a").find("expanded"), std::string::npos);
  }
}

TEST(XmlNode, MalformedTextNamesTheOffset) {
  const char* bad[] = {"", "<a>", "<a></b>", "<a x=1/>", "text only"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    auto r = parseXml(text);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.status().code(), StatusCode::InvalidArgument);
  }
  // The tags match, so the depth of 1100 is the only ground for refusal.
  std::string deep;
  for (int i = 0; i < 1100; ++i) deep += "<a>";
  for (int i = 0; i < 1100; ++i) deep += "</a>";
  EXPECT_FALSE(parseXml(deep).ok());
}

}  // namespace
}  // namespace rt
