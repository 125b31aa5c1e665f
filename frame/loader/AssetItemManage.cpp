/*
 * Holds assets by name and turns their content into the objects callers ask for, such as class
 * instances, bitmaps, JSON, XML, ZIP archives and fonts. A getter finds the asset with
 * getAssetItem; many then ask single or cached for an object kept earlier, and otherwise build one
 * from asset->data and offer it to keepSingle. Objects are kept for assets marked isOnly, in one
 * of two maps picked by isOnlyLink. Some getters write the made object back into asset->data,
 * where later getters meet it instead of the original content. assetFinishRun serves callers whose
 * content may not be loaded yet.
 */
#include "frame/loader/AssetItemManage.h"

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/display/text/Font.h"
#include "engine/display/text/TextField.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/ByteArray.h"
#include "engine/value/XmlNode.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/file/zipArchive/ZipArchive.h"
#include "frame/g.h"
#include "frame/loader/AssetClass.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Load.h"
#include "frame/loader/LoadXMLConfig.h"
#include "frame/log/Log.h"
#include "lib/data/CustomByteArray.h"

namespace frame {

namespace {

LogSource source() { return LogSource::ofClass("frame.loader.AssetItemManage"); }

// The bytes of a content value: a byte array, or a text's UTF-8 bytes.
std::vector<uint8_t> bytesOf(const rt::Value& data) {
  if (const rt::ByteArray* b = data.asByteArray()) return b->bytes();
  if (const auto s = data.asString()) return {s->begin(), s->end()};
  return {};
}

std::string textOf(const rt::Value& data) {
  if (const rt::ByteArray* b = data.asByteArray()) return {b->bytes().begin(), b->bytes().end()};
  return data.toString();
}

}  // namespace

bool AssetItemManage::logError() const { return frame_.loader().isLogError; }
bool AssetItemManage::logOn() const { return frame_.loader().isLog; }

std::shared_ptr<AssetItem> AssetItemManage::getAssetItem(const std::string& info, bool useName) const {
  if (useName) {
    auto it = libAsset_.find(info);
    return it == libAsset_.end() ? nullptr : it->second;
  }
  // A URL search walks the library, and of two assets sharing a file it gives the first one met.
  for (const auto& [name, asset] : libAsset_)
    if (asset->file && asset->file->url == info) return asset;
  return nullptr;
}

std::shared_ptr<AssetItem> AssetItemManage::newAssetItem(const std::string& name) {
  if (name.empty()) return nullptr;
  // operator[] inserts an empty slot for a new name. It is filled at once because getAssetItem's
  // URL search reads asset->file without a null test.
  auto& slot = libAsset_[name];
  if (!slot) {
    slot = std::make_shared<AssetItem>();
    slot->name = name;
  }
  return slot;
}

void AssetItemManage::delAssetItem(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return;
  // Erased by the asset's own name, as info may be a URL. The local pointer keeps the asset alive
  // until the objects filed under its address are dropped.
  libAsset_.erase(asset->name);
  onlyOneObject_.erase(asset.get());
  onlyOneObjectLink_.erase(asset.get());
}

// Null when isOnly is off or nothing is kept. The result points into a map entry, so copy the
// value out before a call that changes the maps.
std::any* AssetItemManage::single(const std::shared_ptr<AssetItem>& asset) {
  if (!asset->isOnly) return nullptr;
  const AssetItem* key = asset.get();
  if (asset->isOnlyLink) {
    // isOnlyLink may have changed since the object was kept. The entry then moves to the map the
    // flag now selects, so callers go on getting the same object and not a second one.
    if (auto it = onlyOneObjectLink_.find(key); it != onlyOneObjectLink_.end()) {
      onlyOneObject_[key] = Held{asset, std::move(it->second.value)};
      onlyOneObjectLink_.erase(it);
    }
    auto it = onlyOneObject_.find(key);
    return it == onlyOneObject_.end() ? nullptr : &it->second.value;
  }
  if (auto it = onlyOneObject_.find(key); it != onlyOneObject_.end()) {
    onlyOneObjectLink_[key] = Linked{asset, std::move(it->second.value)};
    onlyOneObject_.erase(it);
  }
  auto it = onlyOneObjectLink_.find(key);
  if (it == onlyOneObjectLink_.end()) return nullptr;
  // The key is a raw address, which a new asset can receive after an old one is freed. An expired
  // reference shows that the entry belonged to the earlier asset, so it is dropped.
  if (it->second.key.expired()) {
    onlyOneObjectLink_.erase(it);
    return nullptr;
  }
  return &it->second.value;
}

// An asset has one slot whatever the object's type, so a newly kept object replaces the earlier
// one.
void AssetItemManage::keepSingle(const std::shared_ptr<AssetItem>& asset, std::any value) {
  if (!asset->isOnly) return;
  if (asset->isOnlyLink) onlyOneObject_[asset.get()] = Held{asset, std::move(value)};
  else onlyOneObjectLink_[asset.get()] = Linked{asset, std::move(value)};
}

template <typename T>
std::shared_ptr<T> AssetItemManage::cached(const std::shared_ptr<AssetItem>& asset) {
  if (std::any* s = single(asset)) {
    // any_cast matches the exact type. If an asset was read as XML and is now wanted as a ZIP
    // archive, the kept pointer does not match, null comes back, and the archive the caller then
    // builds takes over the slot.
    if (auto* p = std::any_cast<std::shared_ptr<T>>(s)) return *p;
  }
  return nullptr;
}

// Runs method within this call when the data is set or the item is complete; otherwise method
// waits on the item's complete list. Null comes back when the data is already there, but also when
// no asset or item is found, and then method is not called.
std::shared_ptr<Item> AssetItemManage::assetFinishRun(const std::string& info, bool useName,
                                                      const rt::Function& method) {
  auto asset = getAssetItem(info, useName);
  if (!asset) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "没有获取到对应的Asset资源:" + info);
    return nullptr;
  }
  if (!asset->data.isNullish()) {
    if (method) method();
    return nullptr;
  }
  auto item = asset->file ? frame_.loader().getItem(asset->file->url) : nullptr;
  if (!item) return nullptr;
  if (item->isComplete()) {
    if (method) method();
    return item;
  }
  if (item->isGetToLoad) {
    item->isGetToLoad = false;
    if (logOn()) frame_.log().pushLog(source(), LogType::_Frame, "一个余载的内容转换为必载内容URL:" + item->url());
  }
  // Registered before start, so a completion during start still reaches method.
  if (method) item->onComplete(method);
  item->start();
  return item;
}

rt::Value AssetItemManage::getAssetClassObj(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) {
    if (logError()) frame_.log().pushLog(source(), LogType::_ErrorLog, "getAssetClassObj 并未获取到 : " + info);
    return rt::Value::null();
  }
  if (std::any* s = single(asset)) {
    if (auto* v = std::any_cast<rt::Value>(s)) return *v;
  }
  // Content that is not yet a class is replaced by the compiled-in class named in
  // config_className, so the next call finds the class in data.
  if (!asset->data.asNative<AssetClass>()) asset->data = rt::Value(getLocalClassBase(asset->config_className));
  if (const AssetClass* c = asset->data.asNative<AssetClass>()) {
    rt::Value object(c->create());
    if (!object.isNullish()) {
      keepSingle(asset, object);
      return object;
    }
  }
  if (logError())
    frame_.log().pushLog(source(), LogType::_ErrorLog, "getAssetClassObj " + info + " item.data 并不是Class");
  return rt::Value::null();
}

// Answers from data as it stands; unlike getAssetClassObj, it does not look up config_className.
std::shared_ptr<AssetClass> AssetItemManage::getAssetClass(const std::string& info, bool useName) const {
  auto asset = getAssetItem(info, useName);
  return asset ? asset->data.nativeRef<AssetClass>() : nullptr;
}

std::shared_ptr<rt::BitmapData> AssetItemManage::getAssetBitmapData(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return nullptr;
  // The instance takes the class's place in data, so later calls work from that same instance.
  // From then on getAssetClass gives null for this asset.
  if (const AssetClass* c = asset->data.asNative<AssetClass>()) asset->data = rt::Value(c->create());
  if (auto data = asset->data.nativeRef<rt::BitmapData>()) return data;
  if (const rt::Bitmap* b = asset->data.asNative<rt::Bitmap>()) return b->bitmapData();
  return nullptr;
}

std::shared_ptr<rt::Bitmap> AssetItemManage::getAssetImage(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return nullptr;
  if (auto kept = cached<rt::Bitmap>(asset)) return kept;
  if (const AssetClass* c = asset->data.asNative<AssetClass>()) asset->data = rt::Value(c->create());
  std::shared_ptr<rt::BitmapData> data = asset->data.nativeRef<rt::BitmapData>();
  if (!data) {
    if (const rt::Bitmap* b = asset->data.asNative<rt::Bitmap>()) data = b->bitmapData();
  }
  if (!data) return nullptr;
  auto image = rt::Bitmap::create(data);
  keepSingle(asset, image);
  return image;
}

rt::Value AssetItemManage::getAssetJSON(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return rt::Value::null();
  if (std::any* s = single(asset)) {
    if (auto* v = std::any_cast<rt::Value>(s)) return *v;
  }
  // Bad text raises std::invalid_argument here, before keepSingle, so nothing is kept and the next
  // call parses again.
  rt::Value parsed = g::jsonGetObj(stripByteOrderMark(textOf(asset->data)));
  keepSingle(asset, parsed);
  return parsed;
}

std::shared_ptr<const rt::XmlNode> AssetItemManage::getAssetXML(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return nullptr;
  if (auto kept = cached<const rt::XmlNode>(asset)) return kept;
  auto parsed = rt::parseXml(stripByteOrderMark(textOf(asset->data)));
  if (!parsed.ok()) throw std::invalid_argument(parsed.status().toString());
  // Const, as an isOnly asset hands one tree to its callers. The const is also part of the type
  // that cached asks for above; a tree kept without it would not be found.
  auto tree = std::make_shared<const rt::XmlNode>(std::move(*parsed));
  keepSingle(asset, tree);
  return tree;
}

std::shared_ptr<lib::CustomByteArray> AssetItemManage::getAssetCustomByte(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return nullptr;
  if (auto kept = cached<lib::CustomByteArray>(asset)) return kept;
  auto bytes = lib::CustomByteArray::create();
  bytes->writeBytes(bytesOf(asset->data));
  // Set back so that a reader starts at the first byte. A kept array is not rewound: it comes back
  // at the position its last reader left.
  bytes->setPosition(0);
  keepSingle(asset, bytes);
  return bytes;
}

std::shared_ptr<ZipArchive> AssetItemManage::getAssetZIP(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return nullptr;
  if (auto kept = cached<ZipArchive>(asset)) return kept;
  auto zip = ZipArchive::create();
  zip->open(bytesOf(asset->data));
  keepSingle(asset, zip);
  return zip;
}

void AssetItemManage::setFileNodeMakers(FileNodeMaker amfFile, FileNodeMaker amfFileList) {
  makeAMFFile_ = std::move(amfFile);
  makeAMFFileList_ = std::move(amfFileList);
}

std::shared_ptr<rt::NativeObject> AssetItemManage::fileNode(const std::string& info, bool useName,
                                                            const FileNodeMaker& make, const char* what) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return nullptr;
  if (auto kept = cached<rt::NativeObject>(asset)) return kept;
  if (!make) {
    // One flag serves both makers, so a warning about one also silences the other.
    if (!warnedNoFileNodes_)
      frame_.log().pushLog(source(), LogType::_Warning, std::string(what) + " 未安装数据文件层 : " + info);
    warnedNoFileNodes_ = true;
    return nullptr;
  }
  auto bytes = lib::CustomByteArray::create();
  bytes->writeBytes(bytesOf(asset->data));
  bytes->setPosition(0);
  auto node = make(std::move(bytes));
  // A null node is not kept, so the next call runs the maker again.
  if (node) keepSingle(asset, node);
  return node;
}

std::shared_ptr<rt::NativeObject> AssetItemManage::getAssetAMFFile(const std::string& info, bool useName) {
  return fileNode(info, useName, makeAMFFile_, "getAssetAMFFile");
}

std::shared_ptr<rt::NativeObject> AssetItemManage::getAssetAMFFileList(const std::string& info, bool useName) {
  return fileNode(info, useName, makeAMFFileList_, "getAssetAMFFileList");
}

// Accepts a Font, a class that makes one, or font file bytes. The last two are replaced in data by
// the resulting Font, so later calls return at the first test.
std::shared_ptr<rt::Font> AssetItemManage::getAssetFont(const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return nullptr;
  if (auto font = asset->data.nativeRef<rt::Font>()) return font;
  if (const AssetClass* c = asset->data.asNative<AssetClass>()) {
    auto made = c->create();
    auto font = std::dynamic_pointer_cast<rt::Font>(made);
    if (!font) return nullptr;
    asset->data = rt::Value(font);
    return font;
  }
  if (!asset->data.asByteArray()) return nullptr;
  // Font file bytes: registered once under the name the text formats use.
  const std::string family = asset->config_className.empty() ? asset->name : asset->config_className;
  // A family already registered is not registered again, so two assets with the same
  // config_className share one font.
  if (!rt::Font::isRegistered(family)) {
    const rt::Status registered = rt::Font::registerFontData(bytesOf(asset->data), family);
    if (!registered.ok()) {
      if (logError())
        frame_.log().pushLog(source(), LogType::_ErrorLog, "getAssetFont " + info + " : " + registered.message());
      return nullptr;
    }
  }
  // Registration reports a status and no Font, so the object is looked up by its name.
  for (const auto& font : rt::Font::enumerateFonts()) {
    if (font->fontName() != family) continue;
    asset->data = rt::Value(font);
    return font;
  }
  return nullptr;
}

void AssetItemManage::setTextFont(const std::shared_ptr<rt::TextField>& textField, const std::string& info,
                                  bool useName) {
  if (!textField) return;
  auto font = getAssetFont(info, useName);
  // Leaves before the field is touched, so a missing font does not change how it looks.
  if (!font) return;
  textField->setEmbedFonts(true);
  rt::TextFormat format;
  format.font = font->fontName();
  textField->setDefaultTextFormat(format);
  textField->setTextFormat(format);
}

std::shared_ptr<AssetClass> AssetItemManage::getAssetLibData(const std::string& classAllName,
                                                             const std::string& info, bool useName) {
  auto asset = getAssetItem(info, useName);
  if (!asset) return nullptr;
  // Every package is the program itself: its classes are the registry's.
  const auto marker = asset->data.asString();
  // The asset must stand for the program itself: its data is the root marker text or equals the
  // bridge's root object, which is compared only once it is set. Other content gives null without
  // a log entry.
  const bool root = (marker && *marker == kRootMarker) ||
                    (frame_.bridge().hasSwfRoot() && asset->data == frame_.bridge().swfRoot());
  if (!root) return nullptr;
  auto found = AssetClass::find(classAllName);
  if (found) {
    if (logOn())
      frame_.log().pushLog(source(), LogType::_Frame,
                           "frame.bridge.swfRoot 抽取文件成功 : " + asset->name + " className:" + classAllName);
  } else if (logOn() || logError()) {
    frame_.log().pushLog(source(), LogType::_ErrorLog,
                         "frame.bridge.swfRoot 抽取文件错误 : " + asset->name + " className:" + classAllName +
                             " SMG : 类未注册");
  }
  return found;
}

// Makes a new instance per call; isOnly plays no part here.
rt::Value AssetItemManage::getAssetLibClassObj(const std::string& classAllName, const std::string& info,
                                               bool useName) {
  auto c = getAssetLibData(classAllName, info, useName);
  return c ? rt::Value(c->create()) : rt::Value::null();
}

std::shared_ptr<AssetClass> AssetItemManage::getLocalClassBase(const std::string& className) {
  auto found = AssetClass::find(className);
  if (!found && logError()) frame_.log().pushLog(source(), LogType::_Warning, "getLocalClassBase 失败 : " + className);
  return found;
}

// Single objects are kept here per class name, apart from those kept per asset. The registry is
// asked first, so a class it no longer knows gives null even while its object is held.
rt::Value AssetItemManage::getLocalClass(const std::string& allClassName, bool isOnly, bool isOnlyLink) {
  auto found = AssetClass::find(allClassName);
  if (!found) {
    if (logError()) frame_.log().pushLog(source(), LogType::_Warning, "getLocalClass 获取的类未能在资源库中找到 !");
    return rt::Value::null();
  }
  if (!isOnly) return rt::Value(found->create());
  // isOnlyLink picks the map. After a call for "a.B" with true, false the object lies in
  // classSinglesLink_; a call with true, true moves it to classSingles_ and returns the same
  // object.
  auto& here = isOnlyLink ? classSingles_ : classSinglesLink_;
  auto& other = isOnlyLink ? classSinglesLink_ : classSingles_;
  if (auto it = other.find(allClassName); it != other.end()) {
    here[allClassName] = it->second;
    other.erase(it);
  }
  auto& slot = here[allClassName];
  // A failed creation leaves the slot nullish, so the next call tries again.
  if (slot.isNullish()) slot = rt::Value(found->create());
  return slot;
}

}  // namespace frame
