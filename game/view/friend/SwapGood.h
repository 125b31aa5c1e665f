#pragma once
// SwapGood: a cell of the goods swap's list ("swapGood"), holding one tile taken from the tile pools by its
// item name. The list fills it with its row (fill); removeHandler gives the tile back when the cell leaves
// the view.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/ViewObject.h"
#include "game/view/friend/SwapTile.h"

namespace view::friends {

class SwapGood : public rt::Sprite, public ViewObject {
  RT_CLASS(SwapGood, rt::Sprite, "view.friend.SwapGood")

 public:
  static std::shared_ptr<SwapGood> create() { return std::shared_ptr<SwapGood>(new SwapGood()); }
  static void bindMembers(rt::ClassBuilder<SwapGood>& b);
  static constexpr double kHeight = 115;
  // The item's icon zone across the row, and the name its tap area gives the list's tap.
  static constexpr double kIconLeft = 20, kIconRight = 120;
  static constexpr std::string_view kIconArea = "iconArea";

  // One candidate of the list: the tile's item name, the owned instance, whether it can be and is chosen,
  // and the count to give.
  struct Row {
    std::string barType;
    uint32_t serverId = 0;
    bool canSelect = true, isSelect = false;
    int32_t num = 0;
  };
  void fill(const Row& row);

  void setBarType(const std::string& item);
  uint32_t serverId() const { return tile_ ? tile_->serverId() : 0; }
  void setServerId(uint32_t id) {
    if (tile_) tile_->setServerId(id);
  }
  bool canSelect() const { return tile_ && tile_->canSelect(); }
  void setCanSelect(bool v) {
    if (tile_) tile_->setCanSelect(v);
  }
  bool isSelect() const { return tile_ && tile_->isSelect(); }
  void setIsSelect(bool v) {
    if (tile_) tile_->setIsSelect(v);
  }
  int32_t num() const { return tile_ ? tile_->num() : 0; }
  void setNum(int32_t v) {
    if (tile_) tile_->setNum(v);
  }
  std::string itemName() const { return tile_ ? tile_->itemName() : std::string(); }
  void removeHandler();

 private:
  const std::string& barType() const { return barType_; }
  SwapGood() = default;
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  std::string barType_;
  std::shared_ptr<SwapTile> tile_;
  std::shared_ptr<rt::Shape> iconArea_;
};

}  // namespace view::friends
