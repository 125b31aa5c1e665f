#pragma once
// AwardItem: one drop cell of the stage intro, 100 x 100, holding the pooled small icon of the drop.

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/value/NativeObject.h"

namespace view::copy {

class AwardItem : public rt::Sprite {
  RT_CLASS(AwardItem, rt::Sprite, "view.copy.AwardItem")

 public:
  static constexpr double kSize = 100;
  // 1 role card, 2 equipment, 3 item; any other type leaves the cell empty.
  static std::shared_ptr<AwardItem> create(int32_t type, int32_t planId);
  void reomoveIcon();
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }
  int32_t type() const { return type_; }

 private:
  AwardItem() = default;
  int32_t type_ = 0;
  std::shared_ptr<rt::DisplayObject> icon_;
};

}  // namespace view::copy
