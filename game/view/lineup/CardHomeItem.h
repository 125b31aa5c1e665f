#pragma once
// CardHomeItem: one cell of the card album: the small icon of a role card type (type 0) or an equipment
// type (type 1) with its album number. A cell of the album's virtual grid, filled by setRow and placed by
// the grid; removeHandle gives the icon back to its pool.

#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"

namespace view::lineup {

class CardHomeItem : public rt::Sprite {
  RT_CLASS(CardHomeItem, rt::Sprite, "view.lineup.CardHomeItem")

 public:
  static std::shared_ptr<CardHomeItem> create();
  static void bindMembers(rt::ClassBuilder<CardHomeItem>& b);

  static constexpr int32_t kRoleType = 0, kEquipType = 1;
  static constexpr double kWidth = 146, kHeight = 125;
  // A role icon stands this far into its cell; an equipment icon at the cell's edge.
  static constexpr double kRoleIconX = 10;

  struct Row {
    int32_t type = kRoleType;
    int32_t planId = 0;
  };
  void setRow(const Row& row);

  int32_t type() const { return type_; }
  void setType(int32_t type) { type_ = type; }
  int32_t planId() const { return planId_; }
  void setPlanId(int32_t planId);
  void removeHandle();
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 private:
  CardHomeItem() = default;

  int32_t type_ = kRoleType;
  int32_t planId_ = 0;
  bool iconIsEquip_ = false;
  std::shared_ptr<rt::DisplayObject> icon_;
};

}  // namespace view::lineup
