#pragma once
// A free block of a store's body file: the space a removed record left. `length` counts the record's data
// bytes, not its 4-byte length word, so a block spans length + 4 bytes of the file.

#include "lib/file/GFileBase.h"

namespace lib {

class GBlank : public GFileBase {
  RT_CLASS(GBlank, GFileBase, "cn.zuv.data.file.GBlank")

 public:
  static std::shared_ptr<GBlank> create() { return std::make_shared<GBlank>(); }
  GBlank() { type = GFileType::blank; }

  uint32_t start = 0;
  uint32_t length = 0;

  std::shared_ptr<CustomByteArray> getHeadByte() override;
  void setHeadByte(rt::ByteArray& b) override;
};

}  // namespace lib
