/*
 * Turns an XML document, given as an Xml value or as text, into nested objects keyed by element
 * name. The text is parsed by pugixml, then convert walks the tree from the root: store puts each
 * element into its parent's object, and child elements go into the object made for that element.
 * Input of another kind, empty, unparsable or too deeply nested gives null, not a partial result.
 */
#include "lib/data/XMLToObject.h"

#include <pugixml.hpp>

#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "engine/value/Xml.h"
#include "lib/util/SmallCodecs.h"

namespace lib {
namespace {

// Elements nest this deep at most; deeper documents are refused rather than recursed into.
constexpr int kMaxDepth = 1024;

struct Options {
  bool ignoreNamespace;
  bool changeCode;
};

std::string code(std::string text, const Options& o) {
  return o.changeCode ? EncodeCode::EncodeUtf8(text) : text;
}

// The URI a prefix ("" for the default namespace) is bound to where `node` stands, or "".
std::string namespaceOf(pugi::xml_node node, std::string_view prefix) {
  const std::string attribute = prefix.empty() ? std::string("xmlns") : "xmlns:" + std::string(prefix);
  // Climbs from the element outwards, so the nearest declaration wins; an inner empty one ends the
  // search and cancels an outer default namespace.
  for (; node; node = node.parent())
    if (pugi::xml_attribute a = node.attribute(attribute.c_str())) return a.value();
  return {};
}

// "uri::local" for a name in a namespace, else the local name. Unprefixed attributes have no namespace.
std::string qualifiedName(pugi::xml_node element, std::string_view raw, bool isAttribute) {
  // With prefix a bound to urn:x, a:item becomes urn:x::item; with a bound nowhere it becomes
  // item.
  const size_t colon = raw.find(':');
  const std::string_view prefix = colon == std::string_view::npos ? std::string_view() : raw.substr(0, colon);
  const std::string_view local = colon == std::string_view::npos ? raw : raw.substr(colon + 1);
  if (isAttribute && prefix.empty()) return std::string(local);
  const std::string uri = namespaceOf(element, prefix);
  return uri.empty() ? std::string(local) : uri + "::" + std::string(local);
}

bool isNamespaceDeclaration(std::string_view name) { return name == "xmlns" || name.starts_with("xmlns:"); }

bool isText(pugi::xml_node n) { return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata; }

// Repeated names collect in document order: the first value stands alone, the second makes a list
// of two, later ones are pushed. Attributes share the object with child elements, so an attribute
// and a child of the same name are joined too.
void store(rt::Object& container, const std::string& name, const rt::Value& value) {
  rt::Value* present = container.find(name);
  if (!present || present->isNullish()) {
    container.set(name, value);
  } else if (rt::Array* list = present->asArray()) {
    list->push(value);
  } else {
    container.set(name, rt::Array::create({*present, value}));
  }
}

bool convert(pugi::xml_node element, rt::Object& container, const Options& o, int depth) {
  if (depth > kMaxDepth) return false;
  const std::string raw = element.name();
  std::string name;
  if (o.ignoreNamespace) {
    const size_t colon = raw.find(':');
    name = colon == std::string::npos ? raw : raw.substr(colon + 1);
  } else {
    name = qualifiedName(element, raw, false);
  }
  name = code(name, o);

  size_t childCount = 0;
  bool hasElementChild = false;
  for (pugi::xml_node c : element.children()) {
    ++childCount;
    if (c.type() == pugi::node_element) hasElementChild = true;
  }
  // A leaf holds nothing, or a single child that is not an element.
  const bool leaf = childCount <= 1 && !hasElementChild;
  const std::string text = leaf && element.first_child() && isText(element.first_child())
                               ? element.first_child().value()
                               : std::string();

  bool hasAttributes = false;
  // Namespace declarations do not count, so a leaf carrying only those still becomes a plain
  // string.
  for (pugi::xml_attribute a : element.attributes())
    if (!isNamespaceDeclaration(a.name())) hasAttributes = true;

  rt::Value value;
  std::shared_ptr<rt::Object> record;
  // A leaf with text ab and attribute id of 7 becomes an object with id 7 and value ab; without
  // the attribute it is just the string ab.
  if (hasAttributes) {
    record = rt::Object::create();
    for (pugi::xml_attribute a : element.attributes()) {
      if (isNamespaceDeclaration(a.name())) continue;
      record->set(qualifiedName(element, a.name(), true), code(a.value(), o));
    }
    if (leaf && !text.empty()) record->set("value", code(text, o));
    value = record;
  } else if (leaf) {
    value = code(text, o);
  } else {
    record = rt::Object::create();
    value = record;
  }
  // Stored before its children are converted: the container and record share one object, so what
  // the recursion adds shows up in both.
  store(container, name, value);
  if (!record) return true;
  for (pugi::xml_node c : element.children())
    if (c.type() == pugi::node_element && !convert(c, *record, o, depth + 1)) return false;
  return true;
}

rt::Value fromText(std::string_view document, bool ignoreNamespace, bool changeCode) {
  if (document.empty()) return rt::Value::null();
  pugi::xml_document doc;
  // Whitespace-only text, comments and processing instructions are not asked for, so indentation
  // never adds to convert's child count.
  const unsigned flags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_trim_pcdata;
  if (!doc.load_buffer(document.data(), document.size(), flags, pugi::encoding_utf8)) return rt::Value::null();
  pugi::xml_node root = doc.document_element();
  if (!root) return rt::Value::null();
  auto result = rt::Object::create();
  // A failed walk leaves result half filled, so it is dropped here.
  if (!convert(root, *result, Options{ignoreNamespace, changeCode}, 0)) return rt::Value::null();
  return result;
}

}  // namespace

rt::Value XMLToObject::to(const rt::Value& document, bool ignoreNamespace, bool changeCode) {
  if (const rt::Xml* xml = document.asXml()) return fromText(xml->text(), ignoreNamespace, changeCode);
  if (const auto text = document.asString()) return fromText(*text, ignoreNamespace, changeCode);
  return rt::Value::null();
}

}  // namespace lib
