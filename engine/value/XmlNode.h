#pragma once
// A small read-only tree of an XML document's elements, for configuration readers: element name,
// attributes in document order, child elements and the text directly inside. Parsed with pugixml: no DTD
// is processed and no entity is expanded beyond the five standard ones and character references.
//
// EXAMPLE:
//   RT_ASSIGN_OR_RETURN(rt::XmlNode root, rt::parseXml(text));
//   for (const rt::XmlNode* item : root.childrenNamed("item")) use(item->attribute("id"));

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Status.h"

namespace rt {

class XmlNode {
 public:
  using Attribute = std::pair<std::string, std::string>;

  XmlNode() = default;
  XmlNode(std::string name, std::vector<Attribute> attributes, std::vector<XmlNode> children, std::string text)
      : name_(std::move(name)), attributes_(std::move(attributes)), children_(std::move(children)),
        text_(std::move(text)) {}

  const std::string& name() const { return name_; }
  const std::vector<Attribute>& attributes() const { return attributes_; }
  // The attribute's value, or empty text when absent.
  std::string attribute(std::string_view name) const;
  bool hasAttribute(std::string_view name) const;
  // Child elements in document order.
  const std::vector<XmlNode>& children() const { return children_; }
  // The first child element of that name, or null.
  const XmlNode* child(std::string_view name) const;
  std::vector<const XmlNode*> childrenNamed(std::string_view name) const;
  // The text and CDATA directly inside this element, joined.
  const std::string& text() const { return text_; }

 private:
  std::string name_;
  std::vector<Attribute> attributes_;
  std::vector<XmlNode> children_;
  std::string text_;
};

// The document's root element; InvalidArgument naming the offset for malformed text or nesting deeper than
// 1024 levels.
Result<XmlNode> parseXml(std::string_view text);

}  // namespace rt
