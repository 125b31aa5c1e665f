/*
 * Connects the card rules to the global player data and tables: it renews a card's figures, the
 * line-up totals and the team's unique values, and answers questions about experience, relation
 * slots and rage. The rules do the arithmetic, while the code here fetches their inputs and
 * handles ids that match nothing. Updating one card also renews the line-up totals, but filling a
 * card through setCard does not.
 */
#include "game/handle/RoleCardCount.h"

#include <limits>

#include "engine/value/Array.h"
#include "game/app/AllData.h"
#include "game/model/info_root.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/LineUp.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"

namespace handle {
namespace {

app::AllData& all() { return app::AllData::getInstance(); }

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a plain cast would give a
// negative number.
int32_t asI32(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

struct OwnedCard {
  model::InfoRoleCardModel card;
  model::RoleCardModel type;
};

// Joins two lookups: the server id finds the player's card, then that card's plan id finds its
// type row. Id 0 or a miss in either gives nullopt, which the experience methods turn into 0.
std::optional<OwnedCard> ownedWithType(uint32_t serverId) {
  if (serverId == 0) return std::nullopt;
  auto card = all().info().roleCard().getItem("serverId", static_cast<double>(serverId));
  if (!card) return std::nullopt;
  auto type = all().read().cardRole().getItem("card_id", static_cast<double>(card->planId()));
  if (!type) return std::nullopt;
  return OwnedCard{*card, *type};
}

}  // namespace

// With a record the card takes the server's values; with null it is recomputed from what it
// already holds. The same object is returned, so calls can be chained.
model::InfoRoleCardModel& RoleCardCount::updateCard(model::InfoRoleCardModel& card,
                                                    const game::net::Stru_CARD_DISPLAY_INFO* record) {
  const auto items = model::rules::ownItems(all().info().props());
  if (record) {
    model::rules::updateCard(card, *record, all().read(), items);
  } else {
    model::rules::recomputeCard(card, all().read(), items);
  }
  model::rules::updateLineUpTotalsFor(all().info(), all().read(), card.serverId());
  return card;
}

// Works from the caller's item list rather than the player's own props. Line-up totals are left
// alone, so run reGetTeamInfo afterwards if the card belongs to the line-up.
void RoleCardCount::setCard(model::InfoRoleCardModel& card, const game::net::Stru_CARD_DISPLAY_INFO& record,
                            const std::vector<model::PropsModel>& items) {
  model::rules::updateCard(card, record, all().read(), model::rules::itemsIn(items));
}

uint32_t RoleCardCount::combatPower(const model::InfoRoleCardModel& card) { return model::rules::combatPower(card); }

uint32_t RoleCardCount::combatPowerObj(const rt::Value& card) { return model::rules::combatPowerObj(card); }

void RoleCardCount::reGetTeamInfo() { model::rules::updateLineUpTotals(all().info(), all().read()); }

void RoleCardCount::reSetCunique() {
  const auto values = model::rules::teamUniqueValues(all().info(), all().read());
  auto temp = all().sys().asTemp();
  auto list = temp.TeamCuniqueList();
  // The array is emptied and refilled in place, so code already holding it sees the new values;
  // without the clear, each call would append another set.
  list->clear();
  for (int32_t v : values) list->push(rt::Value(v));
  // A record without the list yet hands out a fresh array: store it so readers see the same object.
  temp.setTeamCuniqueList(list);
}

bool RoleCardCount::isTeamMember(uint32_t serverId) {
  return model::rules::lineUpRole(all().info().team(), serverId) != 0;
}

int32_t RoleCardCount::getOfferExp(uint32_t serverId) {
  const auto owned = ownedWithType(serverId);
  if (!owned) return 0;
  const auto varsTable = all().read().clientVarsConfig();
  // The table is kept in a named local so that it lives as long as the vars built on it.
  const model::progression::ClientVars vars(varsTable);
  return asI32(model::cards::cardMaterialExp(all().read().cardExp(), owned->type, owned->card.level(),
                                             owned->card.exp(), vars));
}

int32_t RoleCardCount::getCardTotalExp(uint32_t serverId) {
  const auto owned = ownedWithType(serverId);
  if (!owned) return 0;
  return asI32(model::cards::totalExp(all().read().cardExp(), model::cards::cardExpColumn(owned->type.Cexpclass()),
                                      owned->card.level(), owned->card.exp()));
}

std::string RoleCardCount::getQualityStr(int32_t expClass) {
  // A negative class must stop here, before the unsigned cast; a class without a column also gives
  // an empty string.
  if (expClass < 0) return {};
  return model::cards::cardExpColumn(static_cast<uint32_t>(expClass)).value_or("");
}

bool RoleCardCount::setReSkillOpen(int32_t index, int32_t breakthrough) {
  // A negative breakthrough counts as closed, while the index goes to the rule unchecked.
  if (breakthrough < 0) return false;
  return model::cards::relationSlotOpen(static_cast<uint32_t>(breakthrough), index);
}

uint32_t RoleCardCount::getRage(uint32_t serverId) const {
  if (serverId == 0) return 0;
  // An id the player doesn't own yields an empty optional, which getRageCard turns into 0.
  return getRageCard(all().info().roleCard().getItem("serverId", static_cast<double>(serverId)));
}

uint32_t RoleCardCount::getRageCard(const std::optional<model::InfoRoleCardModel>& card) const {
  return card ? model::rules::startRage(all().read(), card->planId()) : 0;
}

}  // namespace handle
