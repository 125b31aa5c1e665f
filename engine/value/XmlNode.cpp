/*
 * Parses XML text with pugixml and copies the elements into a tree of XmlNode values that can be
 * searched by name. The pugixml document lives only during parseXml, while build walks it
 * recursively; failures come back as an error Result.
 */
#include "engine/value/XmlNode.h"

#include <pugixml.hpp>

namespace rt {

namespace {

constexpr size_t kMaxDepth = 1024;

// Thrown to unwind the whole recursion at once; parseXml catches it, so it does not leave this
// code.
struct TooDeep {};

// The root has depth 0, so an element 1024 levels below it still builds and the next level throws.
XmlNode build(const pugi::xml_node& node, size_t depth) {
  if (depth > kMaxDepth) throw TooDeep{};
  std::vector<XmlNode::Attribute> attributes;
  for (const auto& a : node.attributes()) attributes.emplace_back(a.name(), a.value());
  std::vector<XmlNode> children;
  std::string text;
  for (const auto& c : node.children()) {
    switch (c.type()) {
      case pugi::node_element: children.push_back(build(c, depth + 1)); break;
      case pugi::node_pcdata:
      // Text pieces are joined without their positions: "a<b/>c" gives the text "ac" and one
      // child.
      case pugi::node_cdata: text += c.value(); break;
      default: break;
    }
  }
  return XmlNode(node.name(), std::move(attributes), std::move(children), std::move(text));
}

}  // namespace

// A missing attribute and an empty one both give ""; hasAttribute tells them apart.
std::string XmlNode::attribute(std::string_view name) const {
  for (const auto& [k, v] : attributes_)
    if (k == name) return v;
  return {};
}

bool XmlNode::hasAttribute(std::string_view name) const {
  for (const auto& [k, v] : attributes_)
    if (k == name) return true;
  return false;
}

// Returns the first match among direct children. The pointer leads into this node's own list, so
// it must not outlive the node.
const XmlNode* XmlNode::child(std::string_view name) const {
  for (const auto& c : children_)
    if (c.name() == name) return &c;
  return nullptr;
}

std::vector<const XmlNode*> XmlNode::childrenNamed(std::string_view name) const {
  std::vector<const XmlNode*> out;
  for (const auto& c : children_)
    if (c.name() == name) out.push_back(&c);
  return out;
}

Result<XmlNode> parseXml(std::string_view text) {
  pugi::xml_document doc;
  // Escapes (the five entities and character references), CDATA and end-of-line normalisation; no doctype
  // node, no processing instructions or comments kept. pugixml never expands declared entities.
  const unsigned options = pugi::parse_escapes | pugi::parse_cdata | pugi::parse_eol | pugi::parse_wconv_attribute;
  const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) return invalidArgument("XML parse error at offset {}: {}", result.offset, result.description());
  const pugi::xml_node root = doc.document_element();
  if (!root) return invalidArgument("XML without a root element");
  try {
    return build(root, 0);
  } catch (const TooDeep&) {
    return invalidArgument("XML nested deeper than {} levels", kMaxDepth);
  }
}

}  // namespace rt
