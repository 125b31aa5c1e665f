#pragma once
// A language pack node: one AMF3 object. Top-level entries of type "img" whose data is a byte buffer carry
// an image (width uint16, height uint16, then ARGB pixels, not premultiplied) and are turned into bitmaps
// when read.

#include "lib/file/GFileBase.h"

namespace lib {

class GLanguage : public GFileBase {
  RT_CLASS(GLanguage, GFileBase, "cn.zuv.data.file.GLanguage")

 public:
  static std::shared_ptr<GLanguage> create() { return std::make_shared<GLanguage>(); }
  GLanguage() { type = GFileType::language; }

  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
};

}  // namespace lib
