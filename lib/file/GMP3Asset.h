#pragma once
// A sound node: the body is MP3 data, decoded into an asset record { name: the node's path, data: the
// sound, isOnly: false, isOnlyLink: false }. Written from its source bytes (builder mode).

#include "lib/file/GFileBase.h"

namespace lib {

class GMP3Asset : public GFileBase {
  RT_CLASS(GMP3Asset, GFileBase, "cn.zuv.data.file.GMP3Asset")

 public:
  static std::shared_ptr<GMP3Asset> create() { return std::make_shared<GMP3Asset>(); }
  GMP3Asset() { type = GFileType::MP3Asset; }

  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
};

}  // namespace lib
