/*
 * Writes a successful evolution into the player's model. roleEvolved and equipEvolved share one
 * order: mark the pending record as applied, take equipment off the consumed cards, charge the
 * costs, remove the materials, write the new record over the main card or piece, then notify.
 * takeOffConsumed has to run before consume, because it looks up in the model the very cards that
 * consume deletes.
 */
#include "game/view/evolution/EvolutionResults.h"

#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/rules/LineUp.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/evolution/EvolutionKeys.h"

namespace view::evolution {

namespace {
rt::Value key(uint32_t v) { return rt::Value(static_cast<double>(v)); }

void consume(const std::vector<model::rules::MaterialInfo>& slots) {
  auto info = services().info();
  for (const auto& slot : slots) {
    const uint32_t id = slot.card.miPropsID;
    if (id == 0) continue;
    // Types 1 and 2 delete one whole instance, while 3 and 7 draw on a counted stack; empty slots
    // (id 0) and other types change nothing.
    switch (slot.card.miPropsType) {
      case 1: info.roleCard().delItem("serverId", key(id)); break;
      case 2: info.props().delItem("serverId", key(id)); break;
      case 3:
      case 7: {
        auto item = info.props().getItem("serverId", key(id));
        if (!item) break;
        // Two slots may draw on one stack: the count stops at 0 and the stack leaves.
        const int64_t left = static_cast<int64_t>(item->count()) - std::max(0, slot.num());
        // With a stack of 5 and two slots of 3, the first leaves 2 and the second gets -1, so the
        // item is deleted. Unsigned arithmetic would wrap to a huge count instead.
        if (left <= 0) info.props().delItem("serverId", key(id));
        else item->setCount(static_cast<uint32_t>(left));
        break;
      }
      default: break;
    }
  }
  auto temp = services().settings().asTemp();
  // Equipment evolutions come through here too, so either kind empties the role material
  // selection.
  temp.setEvolveRoleMaterialList(rt::Array::create());
  temp.setEvolveRoleMaterialIndex(0);
}
}  // namespace

void EvolutionResults::charge(const PendingEvolution& p) {
  auto user = services().info().user();
  if (p.tael) user.setGold(user.gold() - static_cast<double>(p.tael));
  if (p.honour) user.setHonor(static_cast<int32_t>(user.honor() - p.honour));
  if (p.prestige) user.setPrestige(static_cast<int32_t>(user.prestige() - p.prestige));
}

void EvolutionResults::takeOffConsumed(const PendingEvolution& p) {
  auto info = services().info();
  for (const auto& slot : p.slots) {
    // Only a slot that holds a role card: an item of the same instance id is another thing.
    if (slot.card.miPropsType != 1 || slot.card.miPropsID == 0) continue;
    const auto card = info.roleCard().getItem("serverId", key(slot.card.miPropsID));
    if (!card) continue;
    const auto list = card->equipIDList();
    // The ids are copied out first, so that takeOff cannot disturb the list while it is being
    // walked.
    std::vector<uint32_t> worn;
    if (list)
      for (const auto& v : list->items())
        if (v.toUint32() != 0) worn.push_back(v.toUint32());
    for (uint32_t e : worn)
      if (auto item = info.props().getItem("serverId", key(e))) handle::EquipCount::takeOff(*item);
  }
}

void EvolutionResults::roleEvolved(PendingEvolution& p, Record record) {
  if (p.applied) return;
  // Set before any change, so a second call with the same record cannot charge twice.
  p.applied = true;
  auto info = services().info();
  if (record == Record::Reply) {
    frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestCondition);
    // A negative potential is raised to 0 before the cast, since -1 as uint32_t would become
    // 4294967295.
    if (auto main = info.roleCard().getItem("serverId", key(p.mainId)))
      main->setPotential(static_cast<uint32_t>(std::max<int32_t>(0, p.card.moCardCambatBaseInfo->miPotential)));
    takeOffConsumed(p);
  }
  charge(p);
  consume(p.slots);
  if (auto main = info.roleCard().getItem("serverId", key(p.mainId))) handle::RoleCardCount::updateCard(*main, &p.card);
  auto team = info.team();
  // The place is matched by the old id but receives the record's id; the search stops at the first
  // match.
  for (uint32_t k = 1; k <= model::rules::kSlots; ++k) {
    if (model::rules::slotCard(team, k) != p.mainId) continue;
    model::rules::setSlotCard(team, k, p.card.miCardID);
    handle::RoleCardCount::reGetTeamInfo();
    break;
  }
  notify();
}

void EvolutionResults::equipEvolved(PendingEvolution& p, Record record) {
  if (p.applied) return;
  p.applied = true;
  if (record == Record::Reply) takeOffConsumed(p);
  charge(p);
  consume(p.slots);
  auto info = services().info();
  if (auto item = info.props().getItem("serverId", key(p.mainId))) handle::EquipCount::updateCard(*item, &p.equip);
  // The owner is read after the record has been applied; owner id 0 means there is no wearer to
  // update.
  const auto again = info.props().getItem("serverId", key(p.mainId));
  if (again && again->ownerId() != 0)
    if (auto wearer = info.roleCard().getItem("serverId", key(again->ownerId()))) handle::RoleCardCount::updateCard(*wearer);
  notify();
}

void EvolutionResults::notify() {
  for (std::string_view k : {std::string_view(keys::kRoleCardChanged), std::string_view(keys::kCardCountChanged),
                             std::string_view(keys::kEquipCardChanged), std::string_view(keys::kEquipCountChanged),
                             std::string_view(keys::kMaterialCountChanged)})
    frame::g::event().runEventBridge(std::string(k));
}

}  // namespace view::evolution
