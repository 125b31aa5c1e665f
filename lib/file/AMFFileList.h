#pragma once
// A list whose children are AMF3 nodes, with helpers that gather the children's objects by name.

#include "engine/value/Object.h"
#include "lib/file/AMFFile.h"
#include "lib/file/GListBase.h"

namespace lib {

class AMFFileList : public GListBase {
  RT_CLASS(AMFFileList, GListBase, "cn.zuv.data.file.AMFFileList")

 public:
  static std::shared_ptr<AMFFileList> create() { return std::make_shared<AMFFileList>(); }
  AMFFileList() { type = GFileType::AMFList; }

  // The child at that path when it is an AMF node.
  std::shared_ptr<AMFFile> getItem(const std::string& path) const;
  // target[child.name] = the child's held object (null when not decoded), in list order.
  void setAlltoObj(rt::Object& target);
  std::shared_ptr<rt::Object> getAllObj();
};

}  // namespace lib
