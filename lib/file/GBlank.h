#pragma once
// A free block of a store's body file: the space a removed record left. `length` is the whole span, the
// record's 4-byte length word included, so a record of the same size fits it again. (Free-block files
// written before counted only the data bytes: read now, their blocks look 4 bytes short, which wastes
// those bytes and never reaches into a neighbour.)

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
