#pragma once
// The card stat rule: fills an owned-card record from the server's card record and the tables (type,
// worn equipment, passive and relation skills), or recomputes it from its own fields after a local change.
// Also the card's combat power and the experience figures of the card experience table.
//
// EXAMPLE:
//   InfoRoleCardModel card;                        // a new record over a new empty object
//   updateCard(card, server, tables, ownItems(info.props()));
//   info.roleCard().addItem(card);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/model/info_user.h"
#include "game/model/rules/PlayerTables.h"

namespace model::rules {

inline constexpr size_t kEquipSlots = 6;

// The fields of the server's card record that the rule reads.
struct ServerCard {
  uint32_t cardId = 0;
  uint32_t typeId = 0;
  uint32_t level = 0;
  uint32_t exp = 0;
  uint32_t advSkillLv = 0;
  uint32_t protect = 0;  ///< 1 locked
  int32_t str = 0, magic = 0, phy = 0, agi = 0;
  uint32_t potential = 0;
  std::vector<uint32_t> equipIds;
  std::vector<uint32_t> skillIds;
  uint32_t armySkillId = 0;
  uint32_t learnArmySkillId = 0;
};

// Finds an item by instance id: the player's items, or another player's equipment.
using ItemLookup = std::function<std::optional<PropsModel>(uint32_t serverId)>;
ItemLookup ownItems(const PropsModel_ArrayLib& props);
ItemLookup itemsIn(const std::vector<PropsModel>& items);

// Fills `card` from `server`. Without a type row only the identity fields are written (and logged). Each
// found worn item takes the card as its owner; unknown items and items without equipment row leave their
// slot empty; an equipment slot number outside 0 to 5 is logged and skipped.
void updateCard(InfoRoleCardModel& card, const ServerCard& server, const PlayerTables& tables,
                const ItemLookup& items);
// The server record the card's own fields stand for (its six slots, skills and formation skills).
ServerCard serverCardOf(const InfoRoleCardModel& card);
// Recomputes the derived fields from the card's current level, points, equipment and skills.
void recomputeCard(InfoRoleCardModel& card, const PlayerTables& tables, const ItemLookup& items);

// int((attack + mAttack + speed) * 0.4 + health * 0.1).
uint32_t combatPower(const InfoRoleCardModel& card);

// The card experience column of a card type's experience class ("jexp1" to "jexp5"), or "" for none.
std::string cardExpColumn(const CardTypeRow& type);
// The experience column of an equipment's class ("zexp1" to "zexp5"), or "".
std::string equipExpColumn(const EquipRow& equip);
// The strengthening cost column of a cost type 11 to 14 ("zexp6" to "zexp9"), or "".
std::string equipCostColumn(uint32_t stype);
// Total experience: the column's running total at `level` (0 without row or column) plus `exp`.
int64_t totalExperience(const PlayerTables& tables, const std::string& column, uint32_t level, uint32_t exp);
// Experience a card gives when fed to another: int(I + total * ExpRatio / 100 + F * level * CofferExp), I the
// variable "QualityInitExp<quality>" (0 when missing), F 2 at the level cap and 1 below.
int64_t cardOfferExp(const PlayerTables& tables, const CardTypeRow& type, uint32_t level, uint32_t exp);
// The same for an equipment piece, with its quality, Lvcap, offerExp and experience column.
int64_t equipOfferExp(const PlayerTables& tables, const EquipRow& equip, uint32_t level, uint32_t exp);
// Silver to raise a piece from `level` by `levels` (target capped at Lvcap) with cost type `stype`.
int64_t equipStrengthenCost(const PlayerTables& tables, const EquipRow& equip, uint32_t stype, uint32_t level,
                            uint32_t levels);

}  // namespace model::rules
