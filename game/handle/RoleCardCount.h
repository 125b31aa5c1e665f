#pragma once
// The entry points the card screens call for the player's role cards: the stats and combat power of a card
// from its server record or its own fields, the card-team totals of the player record, the material
// experience of a card, team membership, the card team's unique values and the rage a card starts a battle
// with. The arithmetic lives in the card rules of the model layer; this class finds the tables, the owned
// items and the player state for them.
//
// Everything is static except getRage and getRageCard, which the battle screens call on the one object
// the shell keeps ("roleCardCount", through the screen services' startRage).
//
// EXAMPLE:
//   model::InfoRoleCardModel card;
//   RoleCardCount::updateCard(card, &record);   // a new card from a reply
//   RoleCardCount::updateCard(card);            // recomputed after a local change (equipment, points)

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/info_user.h"
#include "game/net/card.h"

namespace handle {

class RoleCardCount {
 public:
  // Fills the card from the record, or without one recomputes it from its own fields (its slots, skills,
  // points); equipment is looked up among the player's items. A card in the line-up brings the line-up's
  // totals along. Returns the card.
  static model::InfoRoleCardModel& updateCard(model::InfoRoleCardModel& card,
                                              const game::net::Stru_CARD_DISPLAY_INFO* record = nullptr);
  // Another player's card: the same steps with its equipment looked up in `items`.
  static void setCard(model::InfoRoleCardModel& card, const game::net::Stru_CARD_DISPLAY_INFO& record,
                      const std::vector<model::PropsModel>& items);
  static uint32_t combatPower(const model::InfoRoleCardModel& card);
  static uint32_t combatPowerObj(const rt::Value& card);
  // consumption, TB_consumption and combatPower of the player record from the card team.
  static void reGetTeamInfo();
  // Refills TeamCuniqueList of the scratch record in place.
  static void reSetCunique();
  static bool isTeamMember(uint32_t serverId);
  // The experience an owned card gives as material; 0 for id 0 or a card, type or level row that is missing.
  static int32_t getOfferExp(uint32_t serverId);
  static int32_t getCardTotalExp(uint32_t serverId);
  // "jexp1" to "jexp5" for the experience classes 1 to 5, else "".
  static std::string getQualityStr(int32_t expClass);
  // Relation `index` (0 to 2) opens at breakthrough level index + 3.
  static bool setReSkillOpen(int32_t index, int32_t breakthrough);

  // The start rage of an owned card by instance id; 0 for an id that names no owned card.
  uint32_t getRage(uint32_t serverId) const;
  // The start rage of a card's type; 0 without a card or a type row.
  uint32_t getRageCard(const std::optional<model::InfoRoleCardModel>& card) const;
};

}  // namespace handle
