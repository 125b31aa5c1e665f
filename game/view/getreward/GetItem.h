#pragma once
// GetItem: the preview of one award of a lottery row: the small role-card icon (kind 1) or equipment icon
// (kind 2) of a plan id; any other kind shows nothing but keeps its place. A tap opens the card viewer.

#include <memory>

#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "game/view/ViewObject.h"

namespace view::getreward {

class GetItem : public rt::Sprite, public ViewObject {
  RT_CLASS(GetItem, rt::Sprite, "view.getreward.GetItem")

 public:
  static constexpr double kSlotWidth = 95;
  static std::shared_ptr<GetItem> create(int32_t goods, int32_t planId);
  void reomoveIcon();
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 private:
  GetItem() = default;
  void onTap();

  int32_t goods_ = 0, planId_ = 0;
  std::shared_ptr<rt::DisplayObject> icon_;
  rt::Function tap_;
};

}  // namespace view::getreward
