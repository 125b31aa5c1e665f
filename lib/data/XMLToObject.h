#pragma once
// XMLToObject: an XML document as a tree of plain records, lists and texts. The result holds one entry,
// the root element's name, with its converted value: an element with attributes becomes a record of them
// (plus "value" for its text), a leaf its text, anything else a record of its child elements. A name met
// once gives a single value, a name met again a list in document order.
//
// EXAMPLE:
//   rt::Value doc = XMLToObject::to("<list><item>a</item><item>b</item></list>");
//   // {list: {item: ["a", "b"]}}
//
// Names in a namespace read "uri::local" unless ignoreNamespace; changeCode passes element names and
// texts through EncodeCode::EncodeUtf8.

#include <string_view>

#include "engine/value/Value.h"

namespace lib {

class XMLToObject {
 public:
  // A new record from an XML value or its text; null for no document (anything else, empty or malformed
  // text).
  static rt::Value to(const rt::Value& document, bool ignoreNamespace = false, bool changeCode = false);
};

}  // namespace lib
