#include "game/view/copy/FightFriendsComponent.h"

#include "engine/value/Object.h"
#include "game/view/ScreenServices.h"
#include "game/view/copy/CopyKeys.h"

namespace view::copy {

namespace {
constexpr double kIconX = 50, kIconY = 6;
constexpr double kNameX = 170, kNameY = 14, kLineY = 60, kPriceX = 360;
constexpr double kBadgeX = 530, kBadgeY = 12, kCoinX = 330;
}  // namespace

void FightFriendsComponent::bindMembers(rt::ClassBuilder<FightFriendsComponent>& b) {
  b.method("setInfo", &FightFriendsComponent::setInfo);
  b.method("reomoveIcon", &FightFriendsComponent::reomoveIcon);
  b.property("y", &FightFriendsComponent::rowY, &FightFriendsComponent::setRowY);
}

rt::Value FightFriendsComponent::record(const model::cards::AssistRow& row) {
  auto o = rt::Object::create({{"id", row.id}, {"name", row.name}, {"planId", row.planId}, {"LV", row.lv},
                               {"isFriend", row.isFriend}, {"time", static_cast<double>(row.time)}});
  if (row.zhenfa) o->set("zhenfa", *row.zhenfa);
  if (row.relation) o->set("relation", *row.relation);
  if (row.point) o->set("point", *row.point);
  return rt::Value(o);
}

void FightFriendsComponent::setInfo(const rt::Value& value) {
  const rt::Object* o = value.asObject();
  if (!o) return;
  reomoveIcon();
  auto& r = containerData;
  r.id = o->get("id").toUint32();
  r.name = o->get("name").toString();
  r.planId = o->get("planId").toUint32();
  r.lv = o->get("LV").toUint32();
  r.isFriend = o->get("isFriend").toInt32();
  r.time = static_cast<int64_t>(o->get("time").toNumber());
  r.relation = o->has("relation") ? std::optional<uint32_t>(o->get("relation").toUint32()) : std::nullopt;
  r.point = o->has("point") ? std::optional<int32_t>(o->get("point").toInt32()) : std::nullopt;
  r.zhenfa = o->has("zhenfa") ? std::optional<uint32_t>(o->get("zhenfa").toUint32()) : std::nullopt;
  friendId = r.id;
  touchArea(*this);
  const bool resting = r.isFriend == 1 && r.time > 0;
  if (resting)
    setSkinbyPath(std::string(keys::kPicAssistRowOff), std::string(keys::kPicAssistRowOff),
                  std::string(keys::kPicAssistRowOff));
  else
    setSkinbyPath(std::string(keys::kPicAssistRow), std::string(keys::kPicAssistRow), std::string(keys::kPicAssistRowOff));
  icon_ = services().createSmallRoleIcon({.planId = static_cast<int32_t>(r.planId), .lv = r.lv, .showLv = true});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  setSlot(*this, shown_, name_, "friendName", kNameX, kNameY, {std::string(keys::kTextAssistName), {}}, r.name);
  std::string_view badge = keys::kPicStranger;
  if (r.isFriend == 1) badge = r.relation.value_or(0) == 1 ? keys::kPicClose : keys::kPicFollow;
  badge_ = kit::picture(*this, {.x = kBadgeX, .y = kBadgeY, .art = badge});
  if (resting) {
    const int64_t price = services().clientVarInteger(keys::kVarPointPrice).value_or(model::cards::kDefaultPointPrice);
    setSlot(*this, shown_, hours_, "hours", kNameX, kLineY,
            {std::string(keys::kTextAssistHours), {model::cards::coolDownHours(r.time)}});
    setSlot(*this, shown_, price_, "price", kPriceX, kLineY, {std::string(keys::kTextAssistPrice), {price}});
    coin_ = kit::picture(*this, {.x = kCoinX, .y = kLineY, .art = keys::kPicFriendship});
  } else if (r.isFriend == 1 && r.point) {
    setSlot(*this, shown_, points_, "friendPointTxt", kNameX, kLineY, {std::string(keys::kTextAssistPoints), {*r.point}});
  }
}

void FightFriendsComponent::reomoveIcon() {
  if (icon_) icon_ = services().disposeSmallRoleIcon(icon_);
  shown_.clear();
  kit::drop(name_);
  kit::drop(points_);
  kit::drop(hours_);
  kit::drop(price_);
  kit::drop(badge_);
  kit::drop(coin_);
}

}  // namespace view::copy
