/*
 * Keeps one list tile in step with its owned item. setServerId looks the item up, lets the
 * subclass's fill place the icon and report quality and name id, and makes the name line from
 * these. Selection, availability and count have their own setters, and removeHandler strips icon
 * and texts before the tile is pooled, while background and check box stay.
 */
#include "game/view/friend/SwapTile.h"

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"
#include "game/view/friend/SmallIcons.h"
#include "ui/display/BitmapText.h"

namespace view::friends {

SwapTile::SwapTile() = default;

void SwapTile::build() {
  setSkinbyPath(std::string(keys::kPicTileBg), std::string(keys::kPicTileBg), std::string(keys::kPicRowBgOff));
  setRightImage(std::string(keys::kPicTileEnd), std::string(keys::kPicRowEndOff));
  // Called directly because setIsSelect(false) would return early on a new tile and leave it
  // without a box.
  showBox();
}

// Several qualities share a format: 4, -4 and 14 all give GWD006014. A quality outside the list,
// such as 0 or -3, gives an empty view, and setServerId then shows no name.
std::string_view SwapTile::qualityFormat(int64_t quality) {
  switch (quality) {
    case 1:
    case 2: return "GWD006011";
    case 3:
    case 13: return "GWD006013";
    case 4:
    case -4:
    case 14: return "GWD006014";
    case 5:
    case -5:
    case 15: return "GWD006015";
    case 6: return "GWD006016";
    default: return {};
  }
}

void SwapTile::missing(std::string_view line, const model::PropsModel& item) {
  log(frame::LogType::_ErrorLog, std::string(line) + std::to_string(item.planId()) + ", serverID为" +
                              std::to_string(item.serverId()));
}

void SwapTile::setServerId(uint32_t id) {
  serverId_ = id;
  auto item = services().info().props().getItem("serverId", rt::Value(static_cast<double>(id)));
  // The old name goes before the lookup, so every early return below leaves the name empty, never
  // that of the previous item.
  kit::drop(name_);
  itemName_.clear();
  if (!item) return;
  auto named = fill(*item);
  if (!named) return;
  const std::string_view format = qualityFormat(named->first);
  if (format.empty()) return;
  // If fill returns {4, 1203}, the format is GWD006014 and the name is the language text under
  // "1203".
  itemName_ = lang(std::to_string(named->second));
  name_ = kit::label(*this, {.name = "name", .x = kNameX, .y = kNameY, .text = format, .values = {rt::Value(itemName_)}});
}

void SwapTile::placeIcon(std::shared_ptr<rt::DisplayObject> icon) {
  icon_ = std::move(icon);
  if (!icon_) return;
  icon_->setX(kIconX);
  icon_->setY(kIconY);
  addChild(icon_);
}

void SwapTile::setIsSelect(bool value) {
  if (value == isSelect_) return;
  isSelect_ = value;
  showBox();
}

void SwapTile::clickIcon() { setIsSelect(!isSelect_); }

void SwapTile::showBox() {
  shown(box_, kit::picture(*this, {.name = "box", .x = kBoxX, .y = kBoxY,
                                   .art = isSelect_ ? keys::kPicSelectOn : keys::kPicSelectOff}));
}

void SwapTile::setCanSelect(bool value) {
  if (value == canSelect_) return;
  canSelect_ = value;
  // true becomes status 1, which enables the tile, and false becomes 3, which disables it.
  setBgStatus(value ? 1 : 3);
}

void SwapTile::setBgStatus(int32_t status) { setEnabled(status == 1 || status == 2); }

void SwapTile::setNum(int32_t value) {
  num_ = value;
  shown(count_, kit::label(*this, {.name = "count", .x = kNameX, .y = kCountY, .text = keys::kTextGiveCount,
                                   .values = {rt::Value(value)}}));
}

// Selection, server id and count value are not reset here; SwapGood resets the selection when it
// takes a tile from the pool.
void SwapTile::removeHandler() {
  dropSmallIcon(icon_);
  kit::drop(name_);
  kit::drop(count_);
}

}  // namespace view::friends
