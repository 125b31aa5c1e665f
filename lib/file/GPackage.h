#pragma once
// A node whose body is one whole inner node in the standalone layout, so that a list can carry a nested
// tree (a configuration pack, a bitmap movie) as one entry. The inner node is the package's object.

#include "lib/file/GFileBase.h"

namespace lib {

class GPackage : public GFileBase {
  RT_CLASS(GPackage, GFileBase, "cn.zuv.data.file.GPackage")

 public:
  static std::shared_ptr<GPackage> create() { return std::make_shared<GPackage>(); }
  GPackage() { type = GFileType::packageBox; }

  static constexpr const char* kUnknownTypeLog = "在CPackage中没有找到对应类型:";

  // The inner node, when the package holds one.
  std::shared_ptr<GFileBase> inner();
  // Makes `node` the inner node (packing).
  void setInner(const std::shared_ptr<GFileBase>& node);

  bool isComplete() override;
  rt::Value setBodyByte(std::shared_ptr<rt::ByteArray> b) override;
  std::shared_ptr<CustomByteArray> getBodyByte() override;
};

}  // namespace lib
