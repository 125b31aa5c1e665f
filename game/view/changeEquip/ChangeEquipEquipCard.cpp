/*
 * Draws one item tile and keeps its put-on or take-off button in step with two flags. A fill
 * writes id, mine and select in that order; setServerId looks up the item among the player's
 * props, then its plan in the config tables, and redraws texts, icon and wearer. The icons are
 * built once and changed in place on later fills, since a cell serves many rows in turn. The
 * button depends on isMine_ and isSelect_ together, so both setters may redraw it. removeHandler
 * gives the icons back and clears the state for the cell's next use.
 */
#include "game/view/changeEquip/ChangeEquipEquipCard.h"

#include <cmath>

#include "frame/g.h"
#include "game/model/rules/Strengthening.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/changeEquip/ChangeEquipKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/TapArea.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::changeEquip {

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 10, kLine1Y = 50, kLine2Y = 80;
constexpr double kBarX = 125, kBarY = 45, kBarWidth = 330, kWearerX = 480, kWearerY = 20, kWearerScale = 0.8;
}  // namespace

void ChangeEquipEquipCard::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicMaterialRowUp), std::string(keys::kPicMaterialRowUp), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndBlue), std::string(keys::kPicEndGrey));
  bar_ = kit::picture(*this, {.name = "bar", .x = kBarX, .y = kBarY, .art = keys::kPicLowerBarMaterial});
  if (bar_) bar_->setWidth(kBarWidth);
}

void ChangeEquipEquipCard::bindMembers(rt::ClassBuilder<ChangeEquipEquipCard>& b) {
  b.method("removeHandler", &ChangeEquipEquipCard::removeHandler);
}

// A null row leaves the tile as it was. The select flag goes last, so the button ends up right for
// the new row even when the former one was selected.
void ChangeEquipEquipCard::fill(const std::shared_ptr<Row>& row) {
  if (!row) return;
  setServerId(row->serverId);
  setIsMine(row->mine);
  setIsSelect(row->select);
}

void ChangeEquipEquipCard::setServerId(uint32_t id) {
  serverId_ = id;
  auto& s = services();
  emptyBag();  // the texts of the last fill
  // The key is passed as a double, which holds every uint32_t exactly.
  const auto item = s.info().props().getItem("serverId", rt::Value(static_cast<double>(id)));
  if (!item) return;
  planId_ = item->planId();
  level_ = static_cast<int32_t>(item->level());
  auto read = s.read();
  // Without loaded tables there is no row either, and the same warning path is taken.
  const auto row = read ? read->cardEquip().getItem("Id", rt::Value(static_cast<double>(planId_))) : std::nullopt;
  if (!row) {
    log(frame::LogType::_Warning, std::string(keys::kLogNoEquip) + std::to_string(planId_) + std::string(keys::kLogNoEquipTail));
    return;
  }
  const auto lines = model::rules::equipTwoLines(*row, item->level(), read->skillActive(), false);
  if (lines.skillMissing && row->Type() == 2)
    log(frame::LogType::_ErrorLog, std::string(keys::kLogMissingSkill));
  // An empty label gives no text. A value is either a text id to translate or ready text, as
  // valueIsTextId tells.
  auto line = [&](const model::rules::AttributeLine& l, double y, std::string_view name) -> std::shared_ptr<ui::BitmapText> {
    if (l.label.empty()) return nullptr;
    const std::string value = l.valueIsTextId ? lang(l.value) : l.value;
    return kit::label(*this, {.name = name, .x = kTextX, .y = y, .text = keys::kTextAttributeLine,
                              .values = {rt::Value(lang(l.label)), rt::Value(value)}});
  };
  shown(line1_, line(lines.lines[0], kLine1Y, "line1"));
  shown(line2_, line(lines.lines[1], kLine2Y, "line2"));
  shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, static_cast<int32_t>(row->quality()), row->Name()));
  const cards::SmallEquipValues values{.serverId = id, .serverType = 2, .showLv = true, .showTopLock = item->protect()};
  if (icon_) {
    cards::changeSmallEquipIcon(icon_, values);
  } else if ((icon_ = cards::creatSmallEquipIcon(values))) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  const auto wearer = addpoint::ownedCard(item->ownerId());
  if (wearer) {
    const cards::SmallRoleValues w{.serverId = wearer->serverId(), .planId = static_cast<int32_t>(wearer->planId()),
                                   .showTupo = true, .showTopLock = wearer->protect()};
    if (wearer_) {
      cards::changeSmallRoleIcon(wearer_, w);
      if (!wearer_->parent()) addChild(wearer_);
    } else if ((wearer_ = cards::createSmallRoleIcon(w))) {
      wearer_->setName("wearer");
      wearer_->setX(kWearerX);
      wearer_->setY(kWearerY);
      wearer_->setScaleX(kWearerScale);
      wearer_->setScaleY(kWearerScale);
      addChild(wearer_);
    }
  } else if (wearer_ && wearer_->parent()) {
    // A free item only detaches the wearer's icon; the object stays in wearer_ and is added again
    // when a worn item fills the tile.
    wearer_->parent()->removeChild(wearer_);
  }
  // Raised last, because the icons added above would otherwise lie over the tap area.
  strengthen::raisePortrait(*this, portrait_);
}

// The two states use different pictures, so a showing button is drawn anew; an unselected tile
// just stores the flag.
void ChangeEquipEquipCard::setIsMine(bool v) {
  isMine_ = v;
  if (isSelect_) showButton();
}

void ChangeEquipEquipCard::setIsSelect(bool v) {
  isSelect_ = v;
  if (v) showButton();
  else dropButton();
}

void ChangeEquipEquipCard::dropButton() {
  kit::drop(button_);
  if (buttonBand_ && buttonBand_->parent()) buttonBand_->parent()->removeChild(buttonBand_);
}

void ChangeEquipEquipCard::showButton() {
  dropButton();
  button_ = kit::picture(*this, {.name = "button", .art = isMine_ ? keys::kPicTakeOff : keys::kPicPutOn});
  if (!button_) return;
  // Centred in the 610 wide tile: a button 100 wide stands at 255.
  button_->setX((kWidth - button_->width()) / 2);
  button_->setY(0);
  // The button answers across its width, both edges in, down the whole tile.
  const double from = button_->x(), to = std::nextafter(from + button_->width(), kWidth);
  buttonBand_ = kit::tapArea(*this, {.name = kButtonPart, .x = from, .w = to - from, .h = kHeight});
  if (portrait_) addChild(portrait_);  // the icon's band still comes first
}

// The bar picture stays, as onCreated makes it only once; the icons are built afresh by the next
// setServerId.
void ChangeEquipEquipCard::removeHandler() {
  if (icon_) icon_ = cards::disposeSmallEquipIcon(icon_);
  if (wearer_) wearer_ = cards::disposeSmallRoleIcon(wearer_);
  dropButton();
  serverId_ = planId_ = 0;
  level_ = 0;
  isMine_ = isSelect_ = false;
}

}  // namespace view::changeEquip
