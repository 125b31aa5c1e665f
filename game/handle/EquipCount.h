#pragma once
// The entry points the equipment screens call for owned items: an item's combat power and material
// experience, the copy of a server item record, putting an item on a card and taking it off (both sides
// kept consistent, all or nothing), and the orders of the equipment lists. The rules live in the model
// layer; this class finds the tables and the player state for them.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/info_user.h"
#include "game/net/card.h"

namespace handle {

class EquipCount {
 public:
  // 0 for an item that is not equipment (goods kind 2) or has no equipment row.
  static uint32_t combatPower(const model::PropsModel& item);
  static uint32_t combatPowerObj(const rt::Value& item);
  static int32_t getOfferExp(uint32_t serverId);
  static int32_t getCardTotalExp(uint32_t serverId);
  // "zexp1" to "zexp5" for experience classes 6 to 10, else "".
  static std::string getQualityStr(int32_t expClass);
  // "zexp6" to "zexp9" for cost types 11 to 14, else "".
  static std::string getCostByStr(int32_t costType);
  // Copies the record into the item (its owner kept); without a record nothing changes.
  static model::PropsModel& updateCard(model::PropsModel& item, const game::net::Stru_PROPS_INST_INFO* record);
  // Each refusal is logged and changes nothing, on the item and on every card.
  static bool putOn(const model::PropsModel& item, const model::InfoRoleCardModel& card);
  static bool takeOff(const model::PropsModel& item);

  // A new list: row Type, then row quality, then combat power, each high first; ties keep their order.
  static std::vector<rt::Value> sortTQP(const std::vector<rt::Value>& items);
  // In place: row quality high first, Type low first, combat power high first; ties keep their order.
  static void sortQTP(std::vector<model::PropsModel>& items);
  // In place: items worn by card-team cards first, in slot order of the cards and their slots; ties keep
  // their order.
  static void sortTeam(std::vector<model::PropsModel>& items);
  // In place: combat power high first; ties keep their order.
  static void sortP(std::vector<model::PropsModel>& items);
};

}  // namespace handle
