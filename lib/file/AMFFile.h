#pragma once
// A node whose body is one AMF3 value.

#include "lib/file/GFileBase.h"

namespace lib {

class AMFFile : public GFileBase {
  RT_CLASS(AMFFile, GFileBase, "cn.zuv.data.file.AMFFile")

 public:
  static std::shared_ptr<AMFFile> create() { return std::make_shared<AMFFile>(); }
  AMFFile() { type = GFileType::AMF; }

  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
};

}  // namespace lib
