/*
 * Applies a strengthening's outcome to the local player state. applyRole and applyEquip charge the
 * silver, remember the strengthened id in the scratch record and update the card from the server's
 * record. Their broadcasts come last, so that listeners read the finished state: StrengthenPanel
 * rebuilds its list on the card-change bridges and puts the remembered id at its head.
 */
#include "game/view/strengthen/StrengthenResults.h"

#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardCount.h"
#include "game/view/ScreenServices.h"
#include "game/model/system_temp.h"
#include "game/view/strengthen/StrengthenKeys.h"

namespace view::strengthen {

namespace {
// Table lookups take the id as a numeric Value. A double holds every uint32_t exactly, so no id is
// rounded.
rt::Value id(uint32_t v) { return rt::Value(static_cast<double>(v)); }
// Silver is taken from the user's gold field. A negative amount is ignored, since subtracting it
// would raise the balance.
void subtractSilver(int64_t silver) {
  if (silver <= 0) return;
  auto user = services().info().user();
  user.setGold(user.gold() - static_cast<double>(silver));
}
}  // namespace

void StrengthenResults::creditQuests() {
  for (auto key : {keys::kQuestHandFinish, keys::kQuestSectHandFinish, keys::kQuestAllianceHandFinish})
    frame::g::event().runEventBridge(key, keys::kQuestCondition);
}

void StrengthenResults::applyRole(uint32_t mainId, const std::vector<uint32_t>& materials, int64_t silver,
                                  const game::net::Stru_CARD_DISPLAY_INFO& record) {
  auto info = services().info();
  auto cards = info.roleCard();
  // Equipment of a consumed card has no wearer any more.
  for (uint32_t m : materials) {
    // This pass has to run before the cards are deleted below: afterwards the lookup would find
    // nothing, and the equipment would keep the id of a wearer that is gone.
    if (!cards.getItem("serverId", id(m))) continue;
    for (const auto& item : info.props().getList("ownerId", id(m))) handle::EquipCount::takeOff(item);
  }
  subtractSilver(silver);
  auto temp = services().settings().asTemp();
  temp.setLastStrengthenRoleCardId(mainId);
  // If the main card is not in the list its record is skipped, but the materials are still deleted
  // and the broadcasts still run.
  if (auto main = cards.getItem("serverId", id(mainId))) handle::RoleCardCount::updateCard(*main, &record);
  // The deleted ids are added to the list already in the scratch record. With 5 noted before and
  // materials {0, 7, 9}, it becomes 5, 7, 9, because 0 is passed over.
  auto consumed = temp.DebugStrengthenDelRole();
  if (!consumed) consumed = rt::Array::create();
  for (uint32_t m : materials) {
    if (m == 0) continue;
    frame::g::mlog(std::string(keys::kLogDeleted) + std::to_string(m));
    consumed->push(id(m));
    cards.delItem("serverId", id(m));
  }
  temp.setDebugStrengthenDelRole(consumed);
  temp.setStrengthenRoleMaterialList(rt::Array::create());
  frame::g::event().runEventBridge(keys::kRoleCardChanged);
  frame::g::event().runEventBridge(keys::kCardCountChanged);
}

void StrengthenResults::applyEquip(uint32_t itemId, int64_t silver, const game::net::Stru_PROPS_INST_INFO& record) {
  auto info = services().info();
  subtractSilver(silver);
  services().settings().asTemp().setLastStrengthenEquipCardId(itemId);
  if (auto item = info.props().getItem("serverId", id(itemId))) {
    handle::EquipCount::updateCard(*item, &record);
    // The item is fetched again after the update so that ownerId comes from the current row. An
    // owner of 0 means nobody wears it; otherwise the wearer is updated without a record of its
    // own.
    const auto again = info.props().getItem("serverId", id(itemId));
    if (again && again->ownerId() != 0) {
      if (auto wearer = info.roleCard().getItem("serverId", id(again->ownerId()))) handle::RoleCardCount::updateCard(*wearer);
    }
  }
  frame::g::event().runEventBridge(keys::kEquipCardChanged);
  frame::g::event().runEventBridge(keys::kEquipCountChanged);
}

}  // namespace view::strengthen
