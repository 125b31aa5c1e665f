#pragma once
// SaleIcon: the small icon of a valuable item in the sale confirmation: a role-card type (kind 1), an
// equipment type (kind 2) or an owned material stack with its count (kind 3, by the stack's server id).

#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"

namespace view::sale {

class SaleIcon : public rt::Sprite {
  RT_CLASS(SaleIcon, rt::Sprite, "view.sale.SaleIcon")

 public:
  static std::shared_ptr<SaleIcon> create(uint32_t kind, uint32_t id);
  void reomoveIcon();
  uint32_t isRoleCardOrEquipCard = 0;
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  SaleIcon() = default;

 private:
  std::shared_ptr<rt::DisplayObject> icon_;
};

}  // namespace view::sale
