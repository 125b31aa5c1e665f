/*
 * Draws one candidate of the assist choice. record packs a candidate into a script object and
 * setInfo unpacks it into containerData, so the two must agree on field names and on which fields
 * may be absent. setInfo first clears what the last candidate left, then picks the skin, badge and
 * middle line from friendship and cool-down, and leaves profession, sect and formation skill to
 * drawEmblems. The small card and the sect image are kept outside the slots that shown fills, so
 * reomoveIcon takes them away itself.
 */
#include "game/view/copy/FightFriendsComponent.h"

#include "engine/value/Object.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/copy/CopyKeys.h"
#include "game/view/copy/FightingFriends.h"
#include "game/view/strengthen/RowParts.h"

namespace vars = model::progression::vars;

namespace view::copy {

namespace {
constexpr double kIconX = 50, kIconY = 6;
constexpr double kNameX = 170, kNameY = 14, kLineY = 60, kPriceX = 360;
constexpr double kBadgeX = 530, kBadgeY = 12, kCoinX = 330;
// The row width serves to align the end piece with the right edge.
constexpr double kBarX = 160, kBarY = 54, kRowWidth = 610;
constexpr double kVocationX = 170, kSectX = 200, kEmblemY = 86, kEmblemScale = 0.6;
constexpr double kSkillMarkX = 240, kSkillX = 270;
constexpr int32_t kProfessions = 5, kSects = 12;

}  // namespace

void FightFriendsComponent::bindMembers(rt::ClassBuilder<FightFriendsComponent>& b) {
  b.method("setInfo", &FightFriendsComponent::setInfo);
  b.method("reomoveIcon", &FightFriendsComponent::reomoveIcon);
  b.property("y", &FightFriendsComponent::rowY, &FightFriendsComponent::setRowY);
}

rt::Value FightFriendsComponent::record(const model::cards::AssistRow& row) {
  auto o = rt::Object::create({{"id", row.id}, {"name", row.name}, {"planId", row.planId}, {"LV", row.lv},
                               {"isFriend", row.isFriend}, {"time", static_cast<double>(row.time)}});
  // Optional fields are left out when unset, so that has() in setInfo can tell an absent value
  // from a zero.
  if (row.zhenfa) o->set("zhenfa", *row.zhenfa);
  if (row.relation) o->set("relation", *row.relation);
  if (row.point) o->set("point", *row.point);
  return rt::Value(o);
}

void FightFriendsComponent::setInfo(const rt::Value& value) {
  const rt::Object* o = value.asObject();
  // A value that is no object leaves the earlier candidate in place.
  if (!o) return;
  // Runs before the new record is read, so the old card is handed back before icon_ is overwritten
  // below.
  reomoveIcon();
  auto& r = containerData;
  r.id = o->get("id").toUint32();
  r.name = o->get("name").toString();
  r.planId = o->get("planId").toUint32();
  r.lv = o->get("LV").toUint32();
  r.isFriend = o->get("isFriend").toInt32();
  r.time = static_cast<int64_t>(o->get("time").toNumber());
  r.relation = o->has("relation") ? std::optional<uint32_t>(o->get("relation").toUint32()) : std::nullopt;
  // Absent and zero differ: a friend with 0 points still gets the points line, one without the
  // field gets none.
  r.point = o->has("point") ? std::optional<int32_t>(o->get("point").toInt32()) : std::nullopt;
  r.zhenfa = o->has("zhenfa") ? std::optional<uint32_t>(o->get("zhenfa").toUint32()) : std::nullopt;
  friendId = r.id;
  emptyBag();  // what the last fill showed
  touchArea(*this);
  // Only friends rest. A stranger with time 3600 is drawn as ready, while a friend with the same
  // time gets the grey look, the hours and the price.
  const bool resting = r.isFriend == 1 && r.time > 0;
  if (resting)
    setSkinbyPath(std::string(keys::kPicAssistRowOff), std::string(keys::kPicAssistRowOff),
                  std::string(keys::kPicAssistRowOff));
  else
    setSkinbyPath(std::string(keys::kPicAssistRow), std::string(keys::kPicAssistRow), std::string(keys::kPicAssistRowOff));
  shown(bar_, kit::picture(*this, {.name = "lowerBar", .x = kBarX, .y = kBarY,
                                   .art = resting ? keys::kPicAssistBarOff : keys::kPicAssistBar}));
  shown(end_, kit::picture(*this, {.name = "endPiece", .art = resting ? keys::kPicAssistEndOff : keys::kPicAssistEnd}));
  // The width is known only once the picture exists; a piece 40 wide lands at x 570.
  if (end_) end_->setX(kRowWidth - end_->width());
  // The factory may give no icon, so the row is also drawn without one.
  icon_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(r.planId), .lv = r.lv, .showLv = true});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  shown(name_, slotLabel(*this, shown_, "friendName", kNameX, kNameY, {std::string(keys::kTextAssistName), {}}, r.name));
  std::string_view badge = keys::kPicStranger;
  // A missing relation counts as 0 and so gives the follow badge.
  if (r.isFriend == 1) badge = r.relation.value_or(0) == 1 ? keys::kPicClose : keys::kPicFollow;
  shown(badge_, kit::picture(*this, {.x = kBadgeX, .y = kBadgeY, .art = badge}));
  if (resting) {
    const int64_t price = services().clientVarInteger(vars::kClearCdPoint);
    shown(hours_, slotLabel(*this, shown_, "hours", kNameX, kLineY,
            {std::string(keys::kTextAssistHours), {model::cards::coolDownHours(r.time)}}));
    shown(price_, slotLabel(*this, shown_, "price", kPriceX, kLineY, {std::string(keys::kTextAssistPrice), {price}}));
    shown(coin_, kit::picture(*this, {.x = kCoinX, .y = kLineY, .art = keys::kPicFriendship}));
  } else if (r.isFriend == 1 && r.point) {
    // Reached only by a friend who is not resting; strangers, and friends without points, leave
    // this line empty.
    shown(points_, slotLabel(*this, shown_, "friendPointTxt", kNameX, kLineY, {std::string(keys::kTextAssistPoints), {*r.point}}));
  }
  // Drawn here and not in drawEmblems, so the mark appears even when the card has no table row.
  shown(skillMark_, kit::picture(*this, {.name = "skillMark", .x = kSkillMarkX, .y = kEmblemY, .art = keys::kPicFormationSkill}));
  drawEmblems();
  strengthen::raisePortrait(*this, portrait_, FightingFriends::kPortraitLeft, FightingFriends::kPortraitRight);
}

void FightFriendsComponent::drawEmblems() {
  auto read = services().read();
  const auto& r = containerData;
  const auto card = read ? read->cardRole().getItem("card_id", rt::Value(static_cast<double>(r.planId))) : std::nullopt;
  // Without the card's row the skill text is left out too, not only the two emblems.
  if (!card) return;
  const int32_t profession = card->Cprofession();
  // A profession outside 1 to 5 draws nothing, so no picture is asked for that the set does not
  // have; 3 gives the prefix followed by "3.png". Sects are bounded in the same way at 12.
  if (profession >= 1 && profession <= kProfessions)
    shown(vocation_, kit::picture(*this, {.name = "vocation", .x = kVocationX, .y = kEmblemY,
                                          .art = std::string(keys::kPicVocationPrefix) + std::to_string(profession) + ".png",
                                          .scale = kEmblemScale}));
  const int32_t sect = card->Cmenpai();
  if (sect >= 1 && sect <= kSects)
    sect_ = kit::languageImage(*this, std::string(keys::kImgSectPrefix) + std::to_string(sect), kSectX, kEmblemY,
                          kEmblemScale);
  // Strangers bring no formation skill: theirs is the fallback text, as is an id without its row.
  const auto skill = read && r.zhenfa ? read->zhengfaxiaoguo().getItem("id", rt::Value(static_cast<double>(*r.zhenfa)))
                                      : std::nullopt;
  // With no skill row this still returns a text, so the label below is drawn for strangers as
  // well.
  const auto text = model::cards::formationText(model::cards::FormationReader::AssistList, skill);
  // Two lookups: the skill's name is translated first, then put as a value into the style text.
  const std::string name = lang(text.name);
  // Stored with the same style and value as the label, so that text("skill") reports what the row
  // shows.
  shown_["skill"] = lang(text.nameStyle, {rt::Value(name)});
  shown(skill_, kit::label(*this, {.name = "skill", .x = kSkillX, .y = kEmblemY, .text = text.nameStyle,
                                   .values = {rt::Value(name)}}));
}

// Serves both as the list's release method and as the first step of setInfo. A second call in a
// row finds nothing left to remove.
void FightFriendsComponent::reomoveIcon() {
  // The result is stored back, so icon_ does not go on holding the card that was handed over.
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  shown_.clear();  // the texts go with the bag
  if (sect_) {
    // The image may already have been taken off its parent, so the parent is checked before the
    // removal.
    if (auto p = sect_->parent()) p->removeChild(sect_);
    sect_.reset();
  }
}

}  // namespace view::copy
