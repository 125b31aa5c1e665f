/*
 * Fills a reusable list row when its serverId is written. setServerId() clears the previous
 * filling, looks up the card and the line-up, and sets the enabled flag, which the screen reads to
 * learn whether the card may be broken down. The state at the right is drawn from the player's
 * data alone; skills, name, icon and emblems also need the config tables and are left out when
 * those give nothing. removeHandler() empties the row and forgets its ids.
 */
#include "game/view/fragment/DecomposeComponent.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/rules/cards/SkillRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/components/RowTap.h"
#include "game/view/fragment/FragmentKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::fragment {

namespace {
constexpr double kIconX = 20, kIconY = 10, kTextX = 135, kNameY = 12, kStripX = 125, kStripY = 72, kStripWidth = 330;
constexpr double kSkillY = 78, kFormationY = 45, kRightX = 545, kRightY = 45, kBadgeX = 6, kBadgeY = 4;
constexpr double kLockBoxX = 495, kLockBoxY = 7, kLockBox = 100, kVocationX = 400, kEmblemX = 440, kEmblemY = 8;
constexpr double kEmblemScale = 0.6;
rt::Value id(uint32_t v) { return rt::Value(static_cast<double>(v)); }
}  // namespace

void DecomposeComponent::onCreated() {
  ComponentBar::onCreated();
  // The first two skin pictures are the same, so the row's frame does not change between those
  // states; the grey ones belong to the disabled look.
  setSkinbyPath(std::string(keys::kPicRow), std::string(keys::kPicRow), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndYellow), std::string(keys::kPicEndGrey));
}

void DecomposeComponent::bindMembers(rt::ClassBuilder<DecomposeComponent>& b) {
  // serverId is bound with its setter, so a write by name fills the row. planId has a getter
  // alone, because it follows from the card.
  b.property("serverId", &DecomposeComponent::serverId, &DecomposeComponent::setServerId);
  b.property("planId", &DecomposeComponent::planId);
  b.method("removeHandler", &DecomposeComponent::removeHandler);
  b.property("y", &DecomposeComponent::rowY, &DecomposeComponent::setRowY);
}

void DecomposeComponent::setServerId(uint32_t sid) {
  // Has to come before anything new is drawn, or the pieces of the card shown before would stay on
  // the reused row.
  clear();
  serverId_ = sid;
  auto& s = services();
  const auto card = s.info().roleCard().getItem("serverId", id(sid));
  if (!card) return;
  planId_ = card->planId();
  const auto team = s.info().team();
  // An empty badge doubles as the sign that the card is outside the line-up, so the picture keys
  // must not be empty.
  std::string_view badge;
  if (team.item1() == sid) badge = keys::kPicLeader;
  for (uint32_t k : {team.item2(), team.item3(), team.item4(), team.item5()})
    if (k == sid) badge = keys::kPicMember;
  for (uint32_t k : {team.item6(), team.item7(), team.item8(), team.item9()})
    if (k == sid) badge = keys::kPicReserve;
  const bool inTeam = !badge.empty();
  const bool locked = card->protect();
  shown(strip_, kit::picture(*this, {.name = "strip", .x = kStripX, .y = kStripY,
                                     .art = inTeam || locked ? keys::kPicStripGrey : keys::kPicStrip}));
  if (strip_) strip_->setWidth(kStripWidth);
  // A line-up place or a lock is enough to disable the row, and the strip above turns grey under
  // the same condition.
  setEnabled(!inTeam && !locked);
  // The line-up wins over the lock: a locked card that is also in the line-up gets the text here,
  // and its lock shows just on the icon, through showTopLock below.
  if (inTeam) {
    shown(right_, kit::label(*this, {.name = "right", .x = kRightX, .y = kRightY, .text = keys::kTextInTeam, .centred = true}));
  } else if (locked) {
    shown(lock_, kit::picture(*this, {.name = "lock", .art = keys::kPicLock}));
    if (lock_) {
      // Centres the picture in a box of 100 by its real size. A lock 60 wide lands at 495 + 20 =
      // 515, so its middle is at 545, the same x as the texts that otherwise stand here.
      lock_->setX(kLockBoxX + (kLockBox - lock_->width()) / 2);
      lock_->setY(kLockBoxY + (kLockBox - lock_->height()) / 2);
    }
  } else {
    shown(right_, kit::label(*this, {.name = "right", .x = kRightX, .y = kRightY, .text = keys::kTextDecomposeable, .centred = true}));
  }
  auto read = s.read();
  if (!read) return;
  const auto& languageName = ui::language().defaultName();
  // The formation line is left out for the Vietnamese pack alone. With no pack name set it is
  // drawn.
  if (!languageName || *languageName != "vi_vn") {
    shown(formationIcon_, kit::picture(*this, {.name = "formationIcon", .x = kTextX, .y = kFormationY, .art = keys::kPicFormation}));
    if (const auto f = read->zhengfaxiaoguo().getItem("id", id(card->zhenFaSkillsId()))) {
      shown(formation_, kit::label(*this, {.name = "formation", .x = kTextX + 30, .y = kFormationY,
                                           .text = model::cards::formationNameStyle(static_cast<uint32_t>(f->quality())),
                                           .values = {rt::Value(lang(std::to_string(f->name())))}}));
    } else {
      // A card with no matching formation row still gets the line, in the style of quality 0 and
      // with the text for none, so the icon beside it is not left alone.
      shown(formation_, kit::label(*this, {.name = "formation", .x = kTextX + 30, .y = kFormationY,
                                           .text = model::cards::formationNameStyle(0),
                                           .values = {rt::Value(lang(keys::kTextNoFormation))}}));
    }
  }
  const auto row = read->cardRole().getItem("card_id", id(planId_));
  if (!row) {
    // Without a config row there is no name, icon or emblem to draw. The row keeps its frame,
    // state and formation line, and the log names both ids so the missing entry can be found.
    frame::g::mlog(std::string(keys::kLogMissingCard) + std::to_string(planId_) + std::string(keys::kLogServerIdPart) +
                   std::to_string(sid));
    return;
  }
  if (const auto skill = read->skillActive().getItem("id", id(row->CHskill()))) {
    shown(skill_, kit::label(*this, {.name = "skill", .x = kTextX, .y = kSkillY,
                                     .text = model::cards::skillNameStyle(skill->skillquality()),
                                     .values = {rt::Value(lang(std::to_string(skill->Name())) + " LV" +
                                                          std::to_string(card->activeSkillLv()))}}));
  }
  shown(name_, strengthen::nameLabel(*this, kTextX, kNameY, row->Cquality(), row->Cname()));
  // icon_ and emblem_ come from the card factory and are added by hand, not through shown(), so
  // clear() has to dispose of them itself.
  icon_ = cards::createSmallRoleIcon({.serverId = sid, .planId = static_cast<int32_t>(planId_), .lv = card->level(),
                                 .showLv = true, .showTupo = true, .showTopLock = locked});
  if (icon_) {
    // This name marks the icon as a part of its own, so a tap on it can be told from a tap on the
    // rest of the row.
    icon_->setName(std::string(kit::kIconPart));
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  if (const auto voc = strengthen::vocationPicture(row->Cprofession()); !voc.empty())
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY, .art = voc, .scale = kEmblemScale}));
  emblem_ = cards::createSmallMenpaiIcon({.menpai = row->Cmenpai()});
  if (emblem_) {
    emblem_->setScaleX(kEmblemScale);
    emblem_->setScaleY(kEmblemScale);
    emblem_->setX(kEmblemX);
    emblem_->setY(kEmblemY);
    addChild(emblem_);
  }
  // Drawn last so that it lies over the icon, whose upper left corner it overlaps.
  if (inTeam) shown(badge_, kit::picture(*this, {.name = "badge", .x = kBadgeX, .y = kBadgeY, .art = badge}));
}

// Leaves serverId_ and planId_ alone, since the setter calls it in the middle of a filling;
// removeHandler() is the call that also resets them.
void DecomposeComponent::clear() {
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  if (emblem_) emblem_ = cards::disposeSmallMenpaipIcon(emblem_);
  emptyBag();  // what the last filling showed
}

void DecomposeComponent::removeHandler() {
  clear();
  serverId_ = 0;
  planId_ = 0;
}

}  // namespace view::fragment
