/*
 * Turns `item` elements into plain records without starting any download. Both public overloads
 * end in record(), which copies the attributes of one element. An unknown type is logged but its
 * record is still returned, so callers must be ready for it.
 */
#include "frame/loader/LoadConfig.h"

#include "engine/value/Object.h"
#include "engine/value/XmlNode.h"
#include "frame/g.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"

namespace frame {

namespace {

rt::Value record(const rt::XmlNode& item) {
  auto o = rt::Object::create();
  // An empty attribute leaves its key out, so callers can tell "not given" by the missing key. The
  // type below is set even when empty.
  auto setIf = [&](const char* key, const std::string& value) {
    if (!value.empty()) o->set(key, value);
  };
  setIf("name", item.attribute("name"));
  setIf("url", item.attribute("url"));
  const std::string type = item.attribute("type");
  o->set("type", type);
  if (type == AssetType::SWFCLASS) {
    setIf("config_className", item.attribute("config_className"));
    setIf("classType", item.attribute("classType"));
  } else if (type != AssetType::IMAGE && type != AssetType::JSON && type != AssetType::SOUND &&
             type != AssetType::XML && type != AssetType::ZIP && type != AssetType::AMFFILE &&
             type != AssetType::AMFFILELIST) {
    if (g::loader().isLogError)
      g::log().pushLog(nullptr, LogType::_ErrorLog, "LoadConfig.LoadXMLToArray 中未找到配置的类型" + type);
  }
  setIf("assetName", item.attribute("assetName"));
  setIf("ver", item.attribute("ver"));
  o->set("isOnly", item.attribute("isOnly") == "1");
  // Three outcomes: "1" gives true, another text such as "0" gives false, and an absent or empty
  // attribute leaves the key out. The other flags are present in every record and are false unless
  // the text is exactly "1".
  if (!item.attribute("isOnlyLink").empty()) o->set("isOnlyLink", item.attribute("isOnlyLink") == "1");
  o->set("getToLoad", item.attribute("getToLoad") == "1");
  o->set("cacheMemory", item.attribute("cacheMemory") == "1");
  o->set("cacheSO", item.attribute("cacheSO") == "1");
  return o;
}

}  // namespace

std::vector<rt::Value> LoadConfig::LoadXMLToArray(const std::vector<const rt::XmlNode*>& elements) {
  std::vector<rt::Value> out;
  for (const rt::XmlNode* e : elements)
    for (const rt::XmlNode* item : e->childrenNamed("item")) out.push_back(record(*item));
  return out;
}

std::vector<rt::Value> LoadConfig::LoadXMLToArray(const rt::XmlNode& element) {
  std::vector<const rt::XmlNode*> children;
  // Goes one level down before looking for items: given a `loader` element, it finds the `item`
  // children of each `file`. Items directly under the given element are not read.
  for (const auto& c : element.children()) children.push_back(&c);
  return LoadXMLToArray(children);
}

}  // namespace frame
