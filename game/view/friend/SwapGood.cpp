/*
 * Turns a list cell into the holder of one pooled tile, whose kind is chosen by the row's item
 * name. setBarType swaps the tile, the other setters forward to it, and removeHandler returns it
 * to the pool of its kind. The item name has to be set before the other values, which are lost
 * while the cell has no tile.
 */
#include "game/view/friend/SwapGood.h"

#include "game/view/components/TapArea.h"
#include "game/view/friend/SwapEquipFragGood.h"
#include "game/view/friend/SwapMaterialGood.h"
#include "game/view/friend/SwapRoleFragGood.h"
#include "lib/tool/AdvancedFactory.h"

namespace view::friends {
namespace {

constexpr std::string_view kMaterial = "swapMaterialGood", kRoleFrag = "swapRoleFragGood",
                           kEquipFrag = "swapEquipFragGood";

}  // namespace

void SwapGood::bindMembers(rt::ClassBuilder<SwapGood>& b) {
  b.property("barType", &SwapGood::barType, &SwapGood::setBarType);
  b.property("serverId", &SwapGood::serverId, &SwapGood::setServerId);
  b.property("canSelect", &SwapGood::canSelect, &SwapGood::setCanSelect);
  b.property("isSelect", &SwapGood::isSelect, &SwapGood::setIsSelect);
  b.property("num", &SwapGood::num, &SwapGood::setNum);
  b.property("y", &SwapGood::rowY, &SwapGood::setRowY);
  b.method("removeHandler", &SwapGood::removeHandler);
}

// setBarType must come first: it brings in the tile the later setters write to and resets that
// tile's selection, so a choice set earlier would be undone.
void SwapGood::fill(const Row& row) {
  setBarType(row.barType);
  setServerId(row.serverId);
  setCanSelect(row.canSelect);
  setIsSelect(row.isSelect);
  setNum(row.num);
}

void SwapGood::setBarType(const std::string& item) {
  // The old tile goes back before barType_ changes, because removeHandler picks the pool by the
  // name the tile was taken under.
  removeHandler();
  emptyBag();  // the last fill's area
  barType_ = item;
  if (item == kMaterial) tile_ = lib::AdvancedFactory::getInstance<SwapMaterialGood>();
  else if (item == kRoleFrag) tile_ = lib::AdvancedFactory::getInstance<SwapRoleFragGood>();
  else if (item == kEquipFrag) tile_ = lib::AdvancedFactory::getInstance<SwapEquipFragGood>();
  if (tile_) {
    // A pooled tile starts over: selectable and unticked.
    tile_->setCanSelect(true);
    tile_->setIsSelect(false);
    addChild(tile_);
  }
  // Over the tile, so a tap there names the icon.
  shown(iconArea_, kit::tapArea(*this, {.name = kIconArea, .x = kIconLeft, .w = kIconRight - kIconLeft + 1, .h = kHeight}));
}

void SwapGood::removeHandler() {
  if (!tile_) return;
  removeChild(tile_);
  // The tile gives up its icon and texts before it is pooled, so its next fill starts without the
  // old item's picture.
  tile_->removeHandler();
  if (barType_ == kMaterial) lib::AdvancedFactory::addRecover<SwapMaterialGood>(tile_);
  else if (barType_ == kRoleFrag) lib::AdvancedFactory::addRecover<SwapRoleFragGood>(tile_);
  else if (barType_ == kEquipFrag) lib::AdvancedFactory::addRecover<SwapEquipFragGood>(tile_);
  // With the pointer empty, a second call returns at once and cannot pool the same tile twice.
  tile_.reset();
}

}  // namespace view::friends
