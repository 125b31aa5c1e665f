/*
 * Fills one card row from a server id: texts, icon, line-up mark, two emblems and the slot icons.
 * The parts differ in how they are refreshed: texts and slot icons are made anew on each fill, the
 * card's icon is changed in place, and the mark and emblems are rebuilt only when the value they
 * were drawn for differs. Those remembered values must therefore be reset along with the pictures,
 * which removeHandler takes part in. The fill ends by raising the mark and the tap area over the
 * icons.
 */
#include "game/view/changeEquip/ChangeEquipRoleCard.h"

#include "game/handle/RoleCardCount.h"
#include "game/model/rules/EquipChange.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/changeEquip/ChangeEquipKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::changeEquip {

using model::rules::equip::kSlots;

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 10, kLabelY = 40, kPowerX = 450, kPowerY = 40;
constexpr double kTeamX = 6, kTeamY = 4, kEmblemScale = 0.6, kVocationX = 470, kSectX = 520, kEmblemY = 8;

// The style of a name by the last decimal digit of the quality.
std::string_view lastDigitStyle(int32_t quality) {
  // The sign is dropped first, so 24 gives 4 and -13 gives 3.
  const int32_t d = (quality < 0 ? -quality : quality) % 10;
  return model::cards::qualityNameStyle(d);
}
}  // namespace

void ChangeEquipRoleCard::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndYellow), std::string(keys::kPicEndGrey));
}

void ChangeEquipRoleCard::bindMembers(rt::ClassBuilder<ChangeEquipRoleCard>& b) {
  b.method("removeHandler", &ChangeEquipRoleCard::removeHandler);
}

// Each pointer takes what the dispose call returns, so setServerId and removeHandler can both call
// this, also on empty slots.
void ChangeEquipRoleCard::clearIcons() {
  for (auto& s : slots_)
    if (s) s = cards::disposeSmallEquipIcon(s);
}

void ChangeEquipRoleCard::setServerId(uint32_t id) {
  serverId_ = id;
  emptyBag();  // the texts of the last fill
  // Done before the early return, so a row whose card is not owned gets this step too; it is
  // repeated at the end, over the new icons.
  strengthen::raisePortrait(*this, portrait_);
  shown(label_, kit::label(*this, {.name = "label", .x = kTextX, .y = kLabelY, .text = keys::kTextEquipLabel}));
  const auto card = addpoint::ownedCard(id);
  if (!card) return;
  const int kind = addpoint::teamKindOf(id);
  // Redraws when the kind changed or when the picture's presence does not fit the kind. After
  // removeHandler teamKind_ is 0 while team_ may still be set; a next card of kind 0 then has
  // equal kinds, but the second test is true and the old mark goes.
  if (kind != teamKind_ || !team_ != (kind == 0)) {
    teamKind_ = kind;
    shown(team_, kind != 0 ? kit::picture(*this, {.name = "team", .x = kTeamX, .y = kTeamY, .art = addpoint::teamMarkOf(kind)})
                           : nullptr);
  }
  planId_ = card->planId();
  const auto row = addpoint::cardRow(planId_);
  shown(power_, kit::label(*this, {.name = "power", .x = kPowerX, .y = kPowerY, .text = keys::kTextPower,
                                   .values = {rt::Value(handle::RoleCardCount::combatPower(*card))}, .centred = true}));
  if (row) {
    // Without a style for the digit no name is made.
    if (const auto style = lastDigitStyle(row->Cquality()); !style.empty())
      shown(name_, kit::label(*this, {.name = "name", .x = kTextX, .y = kNameY, .text = style,
                                      .values = {rt::Value(lang(std::to_string(row->Cname())))}}));
  }
  const cards::SmallRoleValues values{.serverId = id, .planId = static_cast<int32_t>(planId_), .lv = 0, .showLv = true,
                                      .showTupo = true, .showTopLock = card->protect()};
  if (icon_) {
    cards::changeSmallRoleIcon(icon_, values);
  } else if ((icon_ = cards::createSmallRoleIcon(values))) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  // The second test covers a first fill whose profession equals the initial 0.
  if (row && (row->Cprofession() != profession_ || !vocation_)) {
    profession_ = row->Cprofession();
    const auto voc = strengthen::vocationPicture(profession_);
    shown(vocation_, voc.empty() ? nullptr
                                 : kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc,
                                                        .scale = kEmblemScale}));
  }
  if (row && (static_cast<uint32_t>(row->Cmenpai()) != sect_ || !sectIcon_)) {
    // The old emblem is detached by hand before sectIcon_ is overwritten, or it would stay among
    // the row's children with no pointer left to remove it.
    if (sectIcon_ && sectIcon_->parent()) sectIcon_->parent()->removeChild(sectIcon_);
    sect_ = static_cast<uint32_t>(row->Cmenpai());
    sectIcon_ = kit::languageImage(*this, addpoint::sectImage(sect_), kSectX, kEmblemY, kEmblemScale);
  }
  clearIcons();
  const auto ids = model::rules::equip::slotsOf(services().info(), id);
  for (size_t i = 0; i < kSlots; ++i) {
    // The index goes along as typeId, so the factory is told which slot the icon is for even when
    // the id is 0.
    slots_[i] = cards::creatSmallEquipIcon({.serverId = ids[i], .serverType = 2, .typeId = static_cast<int32_t>(i)});
    if (!slots_[i]) continue;
    slots_[i]->setName("slot" + std::to_string(i));
    // Steps of 50 from 135: slot 0 stands at 135 and slot 5 at 385.
    slots_[i]->setX(kSlotX + kSlotGap * static_cast<double>(i));
    slots_[i]->setY(kSlotY);
    slots_[i]->setScaleX(kSlotScale);
    slots_[i]->setScaleY(kSlotScale);
    addChild(slots_[i]);
  }
  // Adding a present child again moves it to the top, here over the icons just added.
  if (team_) addChild(team_);
  strengthen::raisePortrait(*this, portrait_);
}

void ChangeEquipRoleCard::removeHandler() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  clearIcons();
  if (sectIcon_) {
    if (sectIcon_->parent()) sectIcon_->parent()->removeChild(sectIcon_);
    sectIcon_.reset();
  }
  // A zeroed sect_ together with the dropped sectIcon_ makes the next fill with a config row build
  // the emblem again.
  serverId_ = planId_ = profession_ = sect_ = 0;
  teamKind_ = 0;
}

}  // namespace view::changeEquip
