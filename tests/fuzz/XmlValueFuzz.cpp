// XML text into the runtime's node tree, walked whole.
#include <cstdint>

#include "engine/value/Value.h"
#include "engine/value/Xml.h"
#include "engine/value/XmlNode.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Parses the input twice, once into nodes that walk counts and once as an Xml value turned into
// text. The cap bounds walk's own recursion: nodes deeper than 2000 count as 0 and are not
// entered.
size_t walk(const rt::XmlNode& node, size_t depth) {
  if (depth > 2000) return 0;
  size_t n = 1 + node.text().size();
  for (const rt::XmlNode& child : node.children()) n += walk(child, depth + 1);
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  auto parsed = rt::parseXml(fuzz::textOf(data, size));
  if (parsed.ok()) (void)walk(*parsed, 0);
  (void)rt::Value(rt::Xml::create(std::string(fuzz::textOf(data, size)))).toString();
  return 0;
}
