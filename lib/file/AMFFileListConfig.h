#pragma once
// The table of contents of a configuration pack: an AMF3 object whose "n" lists the table names and "p"
// the file names they are stored under. Tables are found beside the pack: the package's path without its
// extension, "/", the file name and ".amf", looked up through getItemMethod or up the list chain, and read
// through the holding store.

#include <functional>
#include <string>
#include <vector>

#include "engine/value/Object.h"
#include "lib/file/GFileBase.h"

namespace lib {

class AMFFileListConfig : public GFileBase {
  RT_CLASS(AMFFileListConfig, GFileBase, "cn.zuv.data.file.AMFFileListConfig")

 public:
  static std::shared_ptr<AMFFileListConfig> create() { return std::make_shared<AMFFileListConfig>(); }
  AMFFileListConfig() { type = GFileType::AMFListConfig; }

  static constexpr const char* kNoPackageLog = "List对象必须被父级包围";

  std::function<std::shared_ptr<GFileBase>(const std::string&)> getItemMethod;
  std::vector<std::string> amfListName;
  std::vector<std::string> amfListPath;

  void pushItem(const std::string& tableName, const std::string& fileName);
  // The path a table's file is looked up under; empty without a package.
  std::string itemPath(const std::string& fileName) const;
  // One table's decoded object, or null.
  rt::Value getItem(const std::string& fileName);
  void setAlltoObj(rt::Object& target);
  std::shared_ptr<rt::Object> getAllObj();

  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
};

}  // namespace lib
