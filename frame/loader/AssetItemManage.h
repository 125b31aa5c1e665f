#pragma once
// g::loader().asset().asset(): the named assets and the objects made from them. Callers ask by name
// ("view_index") and get a new instance of the class that serves it, or its single instance for assets
// marked isOnly; typed getters make bitmaps, JSON, XML trees, byte buffers and ZIP archives from the
// assets' content. Classes come from the program's class registry by full dotted name.
//
// EXAMPLE:
//   rt::Value view = g::loader().asset().asset().getAssetClassObj("view_index");

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/value/Value.h"
#include "frame/loader/FileRecord.h"

namespace rt {
class Bitmap;
class BitmapData;
class Font;
class NativeObject;
class TextField;
class XmlNode;
}  // namespace rt

namespace lib {
class CustomByteArray;
}

namespace frame {

class MuroFrame;
class Item;
class AssetClass;
class ZipArchive;

class AssetItemManage {
 public:
  explicit AssetItemManage(MuroFrame& frame) : frame_(frame) {}

  // By item name when useName, else by the URL of the asset's file.
  std::shared_ptr<AssetItem> getAssetItem(const std::string& info, bool useName = true) const;
  std::shared_ptr<AssetItem> newAssetItem(const std::string& name);
  void delAssetItem(const std::string& info, bool useName = true);
  size_t count() const { return libAsset_.size(); }

  std::shared_ptr<Item> assetFinishRun(const std::string& info, bool useName = true,
                                       const rt::Function& method = rt::Function());
  rt::Value getAssetClassObj(const std::string& info, bool useName = true);
  std::shared_ptr<AssetClass> getAssetClass(const std::string& info, bool useName = true) const;
  std::shared_ptr<rt::BitmapData> getAssetBitmapData(const std::string& info, bool useName = true);
  std::shared_ptr<rt::Bitmap> getAssetImage(const std::string& info, bool useName = true);
  // Raise std::invalid_argument for text that does not parse; nothing is kept then.
  rt::Value getAssetJSON(const std::string& info, bool useName = true);
  std::shared_ptr<const rt::XmlNode> getAssetXML(const std::string& info, bool useName = true);
  std::shared_ptr<lib::CustomByteArray> getAssetCustomByte(const std::string& info, bool useName = true);
  std::shared_ptr<ZipArchive> getAssetZIP(const std::string& info, bool useName = true);
  // AMF3 file nodes (lib::AMFFile, lib::AMFFileList) over a copy of the asset's bytes, single per asset.
  // The data-file layer above the framework makes them (setFileNodeMakers); until it is installed these
  // give null and log once.
  std::shared_ptr<rt::NativeObject> getAssetAMFFile(const std::string& info, bool useName = true);
  std::shared_ptr<rt::NativeObject> getAssetAMFFileList(const std::string& info, bool useName = true);
  using FileNodeMaker = std::function<std::shared_ptr<rt::NativeObject>(std::shared_ptr<lib::CustomByteArray>)>;
  void setFileNodeMakers(FileNodeMaker amfFile, FileNodeMaker amfFileList);
  // The asset's font: a font already, an instance of a compiled-in font class, or font file bytes
  // registered under the asset's class name (its name when it has none). Null for anything else.
  std::shared_ptr<rt::Font> getAssetFont(const std::string& info, bool useName = true);
  // With a font: embedded fonts on, and a format naming it as the default and over the present text.
  void setTextFont(const std::shared_ptr<rt::TextField>& textField, const std::string& info, bool useName = true);
  std::shared_ptr<AssetClass> getAssetLibData(const std::string& classAllName, const std::string& info,
                                              bool useName = true);
  rt::Value getAssetLibClassObj(const std::string& classAllName, const std::string& info, bool useName = true);
  std::shared_ptr<AssetClass> getLocalClassBase(const std::string& className);
  rt::Value getLocalClass(const std::string& allClassName, bool isOnly = false, bool isOnlyLink = true);

 private:
  // The single instance of an asset, moved into the map its isOnlyLink names; null when none.
  std::any* single(const std::shared_ptr<AssetItem>& asset);
  void keepSingle(const std::shared_ptr<AssetItem>& asset, std::any value);
  template <typename T>
  std::shared_ptr<T> cached(const std::shared_ptr<AssetItem>& asset);
  std::shared_ptr<rt::NativeObject> fileNode(const std::string& info, bool useName, const FileNodeMaker& make,
                                             const char* what);
  bool logError() const;
  bool logOn() const;

  struct Held {
    std::shared_ptr<AssetItem> key;
    std::any value;
  };
  struct Linked {
    std::weak_ptr<AssetItem> key;
    std::any value;
  };
  MuroFrame& frame_;
  std::unordered_map<std::string, std::shared_ptr<AssetItem>> libAsset_;
  std::unordered_map<const AssetItem*, Held> onlyOneObject_;
  std::unordered_map<const AssetItem*, Linked> onlyOneObjectLink_;
  std::unordered_map<std::string, rt::Value> classSingles_;
  std::unordered_map<std::string, rt::Value> classSinglesLink_;
  FileNodeMaker makeAMFFile_;
  FileNodeMaker makeAMFFileList_;
  bool warnedNoFileNodes_ = false;
};

}  // namespace frame
