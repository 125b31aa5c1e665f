#include "lib/file/AMFFileListConfig.h"

#include "engine/value/Array.h"
#include "frame/g.h"
#include "lib/file/GListBase.h"

namespace lib {
namespace {

std::vector<std::string> textsOf(const rt::Value& v) {
  std::vector<std::string> out;
  if (const rt::Array* a = v.asArray())
    for (const auto& item : a->items()) out.push_back(item.toString());
  return out;
}

std::shared_ptr<rt::Array> arrayOf(const std::vector<std::string>& texts) {
  auto a = rt::Array::create();
  for (const auto& t : texts) a->push(t);
  return a;
}

}  // namespace

void AMFFileListConfig::pushItem(const std::string& tableName, const std::string& fileName) {
  amfListName.push_back(tableName);
  amfListPath.push_back(fileName);
}

std::string AMFFileListConfig::itemPath(const std::string& fileName) const {
  auto package = parentPackage.lock();
  if (!package) return {};
  // Cut by this node's own path length minus the 5-character extension, as packs were made.
  size_t keep = path.size() >= 5 ? path.size() - 5 : 0;
  return package->path.substr(0, keep) + "/" + fileName + ".amf";
}

rt::Value AMFFileListConfig::getItem(const std::string& fileName) {
  if (!parentPackage.lock()) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, kNoPackageLog);
    return rt::Value::null();
  }
  std::string lookup = itemPath(fileName);
  std::shared_ptr<GFileBase> found;
  if (getItemMethod) found = getItemMethod(lookup);
  std::shared_ptr<GListBase> holder;
  if (!found) {
    for (auto list = parent.lock(); list && !found; list = list->parent.lock()) {
      found = list->getPath(lookup);
      holder = list;
    }
  }
  if (!found) return rt::Value::null();
  if (!holder) holder = found->parent.lock();
  if (!holder) return found->obj();
  return holder->getPathObjRun(found);
}

void AMFFileListConfig::setAlltoObj(rt::Object& target) {
  for (size_t i = 0; i < amfListName.size(); ++i) {
    try {
      target.set(amfListName[i], getItem(i < amfListPath.size() ? amfListPath[i] : std::string()));
    } catch (const std::exception&) {
      frame::g::log().pushLog(this, frame::LogType::_ErrorLog, name + "提取文件:" + amfListName[i] + "失败!");
    }
  }
}

std::shared_ptr<rt::Object> AMFFileListConfig::getAllObj() {
  auto out = rt::Object::create();
  setAlltoObj(*out);
  return out;
}

rt::Value AMFFileListConfig::setBodyByte(std::shared_ptr<rt::ByteArray> b) {
  keepSource(b);
  b->setPosition(0);
  rt::Value value = b->readObject();
  b->setPosition(0);
  setObj(value);
  if (const rt::Object* o = value.asObject()) {
    amfListName = textsOf(o->get("n"));
    amfListPath = textsOf(o->get("p"));
  }
  return value;
}

std::shared_ptr<CustomByteArray> AMFFileListConfig::getBodyByte() {
  if (auto source = sourceCopy()) return source;
  std::shared_ptr<rt::Object> object = obj().objectRef();
  if (!object) object = rt::Object::create();
  object->set("n", arrayOf(amfListName));
  object->set("p", arrayOf(amfListPath));
  auto out = CustomByteArray::create();
  out->writeObject(object);
  out->setPosition(0);
  return out;
}

}  // namespace lib
