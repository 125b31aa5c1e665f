#pragma once
// StrengthenResults: what a strengthening the server accepted changes in the player's state. A success is
// applied once, whether or not its window is still shown (only the window's animation depends on that):
// the quests are credited first, then the silver, the card's new record, the consumed materials, the
// scratch keys and the card-change broadcasts.

#include <cstdint>
#include <vector>

#include "game/net/card.h"

namespace view::strengthen {

class StrengthenResults {
 public:
  // "hand_finish_task", "sect_hand_finish_task" and "alliance_hand_finish_task" with condition 47.
  static void creditQuests();
  // The role card `mainId` fed `materials` for `silver`: equipment worn by the materials comes off, the
  // record is applied, the materials are deleted (and noted in DebugStrengthenDelRole), the material list
  // emptied and LastStrengthenRoleCardId set; then "数据.人物卡牌信息变化" and "数据.人物卡牌数量变化".
  static void applyRole(uint32_t mainId, const std::vector<uint32_t>& materials, int64_t silver,
                        const game::net::Stru_CARD_DISPLAY_INFO& record);
  // The equipment piece `itemId` for `silver`: its record is applied, its wearer recomputed, and
  // LastStrengthenEquipCardId set; then "数据.装备卡牌信息变化" and "数据.装备卡牌数量变化".
  static void applyEquip(uint32_t itemId, int64_t silver, const game::net::Stru_PROPS_INST_INFO& record);
};

}  // namespace view::strengthen
