/*
 * Resolves a role fragment through its recipe to the card row, sets the icon and two badges from
 * it, and hands quality and name id back to the base tile. The badges outlive removeHandler, which
 * drops the icon and the texts, so a pooled tile remembers its last profession and sect and
 * redraws a badge only when the value changes.
 */
#include "game/view/friend/SwapRoleFragGood.h"

#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::friends {

std::optional<std::pair<int64_t, int64_t>> SwapRoleFragGood::fill(const model::PropsModel& item) {
  auto read = services().read();
  auto recipe = read ? read->fragmentCompose().getItem("Itemid", rt::Value(static_cast<double>(item.planId()))) : std::nullopt;
  if (!recipe) {
    missing("没有找到卡牌sp：planId=", item);
    return std::nullopt;
  }
  auto card = read->cardRole().getItem("card_id", rt::Value(recipe->Cardid()));
  if (!card) {
    missing("没有找到卡牌：planId=", item);
    return std::nullopt;
  }
  const cards::SmallRoleValues values{.planId = recipe->Cardid(), .num = static_cast<int32_t>(item.count()),
                                      .isSp = true, .showNum = true};
  // A tile that already holds an icon sets it to the new card.
  if (icon_) cards::changeSmallRoleIcon(icon_, values);
  else placeIcon(cards::createSmallRoleIcon(values));
  badges(card->Cprofession(), card->Cmenpai());
  return std::pair<int64_t, int64_t>{card->Cquality(), card->Cname()};
}

void SwapRoleFragGood::badges(int32_t profession, int32_t sect) {
  constexpr double kBadgeX = 440, kBadgeY = 20, kSectX = 480, kScale = 0.6;
  // Another profession keeps the picture it had.
  if (profession != profession_ && profession >= 1 && profession <= 5) {
    // Stored only for a value that is drawn, so after 2, 9, 2 the badge for 2 still stands and is
    // not made again.
    profession_ = profession;
    shown(vocationBadge_, kit::picture(*this, {.name = "vocation", .x = kBadgeX, .y = kBadgeY,
                                               .art = std::string(keys::kPicVocationPrefix) + std::to_string(profession) + ".png",
                                               .scale = kScale}));
  }
  // There is no range test here, but 0 equals the starting value of sect_, so a new tile given 0
  // makes no sect badge.
  if (sect != sect_) {
    sect_ = sect;
    // The bitmap is made once and kept; later changes just give it another picture.
    if (!sectBadge_) {
      sectBadge_ = rt::Bitmap::create();
      sectBadge_->setName("sect");
      sectBadge_->setX(kSectX);
      sectBadge_->setY(kBadgeY);
      sectBadge_->setScaleX(kScale);
      sectBadge_->setScaleY(kScale);
      addChild(sectBadge_);
    }
    ui::language().setBitmap(sectBadge_, std::string(keys::kImgSectPrefix) + std::to_string(sect));
  }
}

}  // namespace view::friends
