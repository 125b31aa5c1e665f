/*
 * Shows the progress of one fragment towards a role card or an equipment. setInfo() takes a
 * record, gives back the previous row's factory icons, empties the bag and lets firstInit() draw
 * the new contents. Whether composing is possible comes from the record and is not worked out from
 * the counts, so the state text and the bar have separate sources. The role side adds the spare
 * fragments that may be used, a line with their limit, and the vocation and sect emblems.
 */
#include "game/view/fragment/FragmentComponent.h"

#include <algorithm>

#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/GreenBar.h"
#include "game/view/components/Kit.h"
#include "game/view/components/RowTap.h"
#include "game/view/fragment/FragmentKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::fragment {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 12, kBarY = 55, kLabelY = 48;
// The state stands at the right under the emblems, which would hide it beside them, centred far enough in
// that its longest word ("不可合成") ends inside the row's frame.
constexpr double kBarX = 230, kCountX = 420, kStateX = 540, kStateY = 80, kMaxY = 80;
constexpr double kBadgeX = 470, kEmblemX = 520, kBadgeY = 8, kBadgeScale = 0.6;
}  // namespace

void FragmentComponent::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRow), std::string(keys::kPicRow), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndYellow), std::string(keys::kPicEndGrey));
  // The whole cell takes the touch, not the pieces drawn on it.
  graphics().beginFill(0, 0);
  // The fill has zero alpha: it cannot be seen but still gives the cell a solid area to hit, gaps
  // between the pieces included.
  graphics().drawRect(0, 0, 640, kHeight);
  graphics().endFill();
  setMouseChildren(false);
}

void FragmentComponent::bindMembers(rt::ClassBuilder<FragmentComponent>& b) {
  b.method("setInfo", &FragmentComponent::setInfo);
  b.method("removeHandler", &FragmentComponent::removeHandler);
  b.property("y", &FragmentComponent::rowY, &FragmentComponent::setRowY);
}

void FragmentComponent::setInfo(const rt::Value& info) {
  // Must run before the new record is stored. removeHandler() asks roleRow() which disposer to
  // use, and the answer has to be for the row that made the icon, not for the next one.
  removeHandler();
  emptyBag();  // what the last filling showed
  containerData = FragmentRowInfo::from(info);
  isCanFragment = containerData.canFragment;
  isRoleCardOrEquipCard = containerData.isRoleCardOrEquipCard;
  firstInit();
}

void FragmentComponent::firstInit() {
  auto& s = services();
  const auto& d = containerData;
  shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, d.Cquality, d.name));
  shown(label_, kit::label(*this, {.name = "progressLabel", .x = kTextX, .y = kLabelY, .text = keys::kTextProgress}));
  const bool role = roleRow();
  // Spare fragments count for role cards alone and up to max_num. With 12 owned, 8 spare and a
  // limit of 5, usable is 5 and value is 17; an equipment row with 12 owned stays at 12.
  const uint32_t usable = role ? std::min(d.fNum, d.max_num) : 0;
  const uint32_t value = d.getedNum + usable;
  const bool can = d.canFragment == 1;
  shown(state_, kit::label(*this, {.name = "state", .x = kStateX, .y = kStateY,
                                   .text = can ? keys::kTextCanCompose : keys::kTextCannotCompose, .centred = true}));
  // A role row that can be composed shows the needed number on both sides, 20 of 20, even if more
  // is at hand. An equipment row shows what is owned, so it may read 25 of 20.
  const uint32_t counted = role && can ? d.needNum : value;
  shown(count_, kit::label(*this, {.name = "count", .x = kCountX, .y = kLabelY, .text = can ? keys::kTextCountFull : keys::kTextCount,
                                   .values = {rt::Value(static_cast<double>(role && can ? d.needNum : counted)),
                                              rt::Value(static_cast<double>(d.needNum))}}));
  shown(bar_, components::GreenBar::create());
  bar_->setName("bar");
  bar_->setBarWidth(kBarWidth);
  bar_->setMax(d.needNum);
  // Capped at the maximum so the bar cannot run past its end: a value of 25 with 20 needed is
  // drawn as 20.
  bar_->setVars(std::min<double>(value, d.needNum));
  bar_->setX(kBarX);
  bar_->setY(kBarY);
  addChild(bar_);
  if (role) {
    // The number on the icon is the owned count alone, without the spare fragments that the bar
    // includes.
    icon_ = cards::createSmallRoleIcon({.planId = d.planCardImgId, .num = static_cast<int32_t>(d.getedNum), .isSp = true,
                                   .showNum = true});
    shown(maxLine_, kit::label(*this, {.name = "maxLine", .x = kTextX, .y = kMaxY, .text = keys::kTextMaxUniversal,
                                       .values = {rt::Value(static_cast<double>(d.max_num))}}));
    auto read = s.read();
    // The emblems need the card's config row. If the reader or the row is absent they are left out
    // and the rest of the row still stands.
    const auto row = read ? read->cardRole().getItem("card_id", rt::Value(static_cast<double>(d.planCardImgId)))
                          : std::nullopt;
    if (row) {
      if (const auto voc = strengthen::vocationPicture(row->Cprofession()); !voc.empty())
        shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kBadgeX, .y = kBadgeY, .art = voc, .scale = kBadgeScale}));
      emblem_ = cards::createSmallMenpaiIcon({.menpai = row->Cmenpai()});
      if (emblem_) {
        emblem_->setScaleX(kBadgeScale);
        emblem_->setScaleY(kBadgeScale);
        emblem_->setX(kEmblemX);
        emblem_->setY(kBadgeY);
        addChild(emblem_);
      }
    }
  } else {
    icon_ = cards::creatSmallEquipIcon({.serverType = 2, .planId = d.planCardImgId, .num = static_cast<int32_t>(d.getedNum),
                                   .isSp = true, .showNum = true});
  }
  if (icon_) {
    icon_->setName(std::string(kit::kIconPart));
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
}

// Gives back just the two pieces made by the card factory; texts, bar and vocation picture go with
// emptyBag() in setInfo(). Both pointers are tested, so calling it on a row that was not filled
// does nothing.
void FragmentComponent::removeHandler() {
  if (icon_) icon_ = roleRow() ? cards::disposeSmallRoleIcon(icon_) : cards::disposeSmallEquipIcon(icon_);
  if (emblem_) emblem_ = cards::disposeSmallMenpaipIcon(emblem_);
}

}  // namespace view::fragment
