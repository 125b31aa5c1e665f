#pragma once
// A flat reader of asset records for callers that keep their own lists: each `item` element becomes one
// plain record.

#include <string>
#include <vector>

#include "engine/value/Value.h"

namespace rt {
class XmlNode;
}

namespace frame {

class LoadConfig {
 public:
  std::string ver;
  // The `item` children of the given elements' children.
  static std::vector<rt::Value> LoadXMLToArray(const std::vector<const rt::XmlNode*>& elements);
  static std::vector<rt::Value> LoadXMLToArray(const rt::XmlNode& element);
};

}  // namespace frame
