/*
 * Finds, resets and persists the shared file records, keyed by URL. A lookup goes first to the
 * weak registry tempLib_ and then to the store map, where a plain object is turned back into a
 * record and registered. reSetItem brings the memory list and the store into line with a record's
 * cacheMemory and cacheSO flags, so it has to run after those flags change. The store can be
 * reached once setSharedObject has fetched the shared object from the bridge.
 */
#include "frame/loader/AssetFileManage.h"

#include "engine/store/LocalStore.h"
#include "engine/value/ByteArray.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "lib/util/Version.h"

namespace frame {

namespace {

LogSource source() { return LogSource::ofClass("frame.loader.AssetFileManage"); }

rt::Value toStored(const FileRecord& r) {
  auto o = rt::Object::create();
  o->set("url", r.url);
  // Only bytes and texts outlive the run; a sound is fetched again.
  o->set("data", r.data.asByteArray() || r.data.isString() ? r.data : rt::Value::null());
  o->set("ver", r.ver);
  o->set("cacheSO", r.cacheSO);
  o->set("cacheMemory", r.cacheMemory);
  o->set("type", r.type);
  o->set("loadApiID", r.loadApiID);
  o->set("autoReChange", r.autoReChange);
  return o;
}

std::shared_ptr<FileRecord> fromStored(const rt::Object& o) {
  auto r = std::make_shared<FileRecord>();
  r->url = o.get("url").toString();
  r->data = o.get("data");
  // A missing or non-string version is read as empty text, not as the value's printed form.
  r->ver = o.get("ver").isString() ? o.get("ver").toString() : "";
  r->cacheSO = o.get("cacheSO").toBoolean();
  r->cacheMemory = o.get("cacheMemory").toBoolean();
  r->type = o.get("type").isString() ? o.get("type").toString() : "";
  r->loadApiID = o.get("loadApiID").isString() ? o.get("loadApiID").toString() : "";
  r->autoReChange = o.get("autoReChange").toBoolean();
  return r;
}

}  // namespace

// Null while no shared object is fetched or MuroFrameClient.asset is absent, so callers test it.
// The pointer is borrowed from mySo_: take it after setSharedObject, not before.
rt::Object* AssetFileManage::storeMap() {
  if (!mySo_) return nullptr;
  rt::Object* client = mySo_->data()->get("MuroFrameClient").asObject();
  return client ? client->get("asset").asObject() : nullptr;
}

void AssetFileManage::setSharedObject() { mySo_ = frame_.bridge().sharedObject(); }

std::shared_ptr<FileRecord> AssetFileManage::getFileItem(const std::string& url) {
  if (auto it = tempLib_.find(url); it != tempLib_.end()) {
    // An expired entry means the last holder let go; the search then goes on to the store.
    if (auto r = it->second.lock()) return r;
  }
  if (rt::Object* map = storeMap()) {
    const rt::Value stored = map->get(url);
    if (const rt::Object* o = stored.asObject(); o && !o->empty()) {
      if (frame_.loader().isLog)
        frame_.log().pushLog(source(), LogType::_Frame, "从本地存储中获取二进制内容 URL:" + url);
      auto r = fromStored(*o);
      // Found again through the registry while something holds it, so every holder shares one record.
      tempLib_[url] = r;
      return r;
    }
  }
  return nullptr;
}

std::shared_ptr<FileRecord> AssetFileManage::newFileItem(const std::string& url, const std::string& ver) {
  auto r = getFileItem(url);
  if (!r) {
    r = std::make_shared<FileRecord>();
    r->url = url;
    r->ver = ver;
    tempLib_[url] = r;
    return r;
  }
  // An empty ver leaves a found record as it is. The reset happens in place, so present holders
  // lose the content too, and with cacheSO off the next reSetItem removes the stored copy.
  if (!ver.empty() && lib::VersionCompare::compare(ver, r->ver)) {
    if (frame_.loader().isLog)
      frame_.log().pushLog(source(), LogType::_Warning, "文件URL:" + url + ",内存重名,并进行版本更新!");
    r->data = rt::Value::null();
    r->cacheSO = false;
    r->cacheMemory = true;
    r->ver = ver;
    r->getTimesToDel = -1;
  }
  return r;
}

void AssetFileManage::reSetItem(const std::string& url) {
  auto r = getFileItem(url);
  if (!r) return;
  if (r->cacheSO) {
    setSharedObject();
    if (rt::Object* map = storeMap()) map->set(url, toStored(*r));
  } else if (rt::Object* map = storeMap()) {
    map->remove(url);
  }
  if (r->cacheMemory) {
    bool there = false;
    // Matched by URL, so a repeated call for the same file adds no duplicate.
    for (const auto& f : libFile_) there = there || f->url == url;
    if (!there) libFile_.push_back(r);
  } else {
    std::erase_if(libFile_, [&](const auto& f) { return f->url == url; });
  }
}

// The tempLib_ entry stays, so getFileItem still finds a record that someone holds. clearData
// reaches only a record in the memory list.
void AssetFileManage::removeFileUrl(const std::string& url, bool clearData) {
  std::erase_if(libFile_, [&](const auto& f) {
    if (f->url != url) return false;
    if (clearData) f->data = rt::Value::null();
    return true;
  });
  if (rt::Object* map = storeMap(); map && map->has(url)) map->remove(url);
}

void AssetFileManage::flushRecord(const FileRecord& record) {
  if (frame_.bridge().sharedObjectName().empty()) {
    if (frame_.loader().isLog)
      frame_.log().pushLog(source(), LogType::_Warning, "需要先设置g.bridge.sharedObjectName,加载器才能使用本地存储!");
    return;
  }
  // Fetched again because the shared object's name may have been set after the last fetch.
  setSharedObject();
  if (rt::Object* map = storeMap()) {
    map->set(record.url, toStored(record));
    (void)mySo_->flush();
  }
}

}  // namespace frame
