#pragma once
// The card stat rule: fills an owned-card record from the server's card record and the configuration
// tables (type, worn equipment, passive and relation skills), or recomputes it from its own fields after a
// local change. Also the card's combat power.
//
// EXAMPLE:
//   InfoRoleCardModel card;                        // a new record over a new empty object
//   updateCard(card, record, read, ownItems(info.props()));
//   info.roleCard().addItem(card);

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/net/card.h"

namespace model::rules {

inline constexpr size_t kEquipSlots = 6;

// Finds an item by instance id: the player's items, or another player's equipment.
using ItemLookup = std::function<std::optional<PropsModel>(uint32_t serverId)>;
ItemLookup ownItems(const PropsModel_ArrayLib& props);
ItemLookup itemsIn(const std::vector<PropsModel>& items);

// Fills `card` from the server's record. Without a type row only the identity fields are written (and
// logged). Each found worn item takes the card as its owner; unknown items and items without equipment row
// leave their slot empty; an equipment slot number outside 0 to 5 is logged and skipped.
void updateCard(InfoRoleCardModel& card, const game::net::Stru_CARD_DISPLAY_INFO& record, const ReadModel& read,
                const ItemLookup& items);
// The server record the card's own fields stand for (its six slots, skills and formation skills).
game::net::Stru_CARD_DISPLAY_INFO recordOf(const InfoRoleCardModel& card);
// Recomputes the derived fields from the card's current level, points, equipment and skills.
void recomputeCard(InfoRoleCardModel& card, const ReadModel& read, const ItemLookup& items);

// int((attack + mAttack + speed) * 0.4 + health * 0.1), in reals in that order.
uint32_t combatPowerOf(double attack, double mAttack, double speed, double health);
uint32_t combatPower(const InfoRoleCardModel& card);
// The same over a card's plain object; an absent field counts 0.
uint32_t combatPowerObj(const rt::Value& card);

// The rage a card of that type starts a fight with: its cardRole row's Cstartrage, 0 without a row.
uint32_t startRage(const ReadModel& read, uint32_t planId);

}  // namespace model::rules
