/*
 * Answers bag questions by bringing the official rank up to date, reading the user record and
 * passing its level, VIP level, rank and bought slots to the progression rules. The three card-bag
 * calls share cardBag(), so they rest on the same inputs.
 */
#include "game/handle/BagNumCount.h"

#include <algorithm>

#include "game/app/AllData.h"
#include "game/handle/OfficialCount.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/progression/TableRules.h"

namespace handle {
namespace {

// Clamped before the cast, because a negative number would wrap: -1 becomes 0 here, not
// 4294967295.
uint32_t asCount(int64_t n) { return static_cast<uint32_t>(std::clamp<int64_t>(n, 0, 0xFFFFFFFFll)); }

// The official rank from the prestige, written before any capacity reads it.
model::UserModel updatedUser() {
  OfficialCount::setRoleOfficial();
  return app::AllData::getInstance().info().user();
}

model::progression::CardBag cardBag() {
  const auto user = updatedUser();
  return model::progression::cardBag(app::AllData::getInstance().read(), user.level(),
                                      static_cast<int32_t>(user.vip()), static_cast<int32_t>(user.officer()),
                                      static_cast<int32_t>(user.buyedRoleCardNum()));
}

}  // namespace

uint32_t BagNumCount::cardBagNumSum() { return asCount(cardBag().capacity); }

bool BagNumCount::isCanBuyRoleCardBag() { return cardBag().canExpand; }

std::vector<uint32_t> BagNumCount::getCurBuyedRoleCardNum() {
  const auto bag = cardBag();
  return {asCount(bag.expansionSlots), asCount(bag.expansionPrice)};
}

uint32_t BagNumCount::equipBagNumSum() {
  const auto user = updatedUser();
  return asCount(model::progression::equipBagCount(app::AllData::getInstance().read(), user.level(),
                                                   static_cast<int32_t>(user.officer())));
}

uint32_t BagNumCount::equipNumSum() {
  // Counts what is held, which does not depend on the rank, so this one skips the rank update.
  return static_cast<uint32_t>(model::rules::equipmentCount(app::AllData::getInstance().info().props()));
}

}  // namespace handle
