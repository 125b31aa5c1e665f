/*
 * Lookups and calculations on owned cards that read the shared services and keep no state of their
 * own. A server id leads to the owned card, and the card's plan id leads to its type row; both
 * lookups give an empty optional when nothing fits, and callers check for that. A wash takes
 * trainedParts before its request, applyTrained writes the reply onto the card, and movedParts
 * compares the earlier parts with the reply.
 */
#include "game/view/addpoint/TrainingParts.h"

#include <algorithm>

#include "game/handle/RoleCardCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/rules/Training.h"
#include "game/view/ScreenServices.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/components/Looks.h"
#include "ui/language/LanguageManage.h"

namespace view::addpoint {

std::optional<model::InfoRoleCardModel> ownedCard(uint32_t serverId) {
  if (serverId == 0) return std::nullopt;
  return services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId)));
}

std::optional<model::RoleCardModel> cardRow(uint32_t planId) {
  auto read = services().read();
  if (!read) return std::nullopt;
  return read->cardRole().getItem("card_id", rt::Value(static_cast<double>(planId)));
}

// Id 0 returns before the slots are compared, so it cannot match a slot that holds 0.
int teamKindOf(uint32_t serverId) {
  if (serverId == 0) return 0;
  const auto team = services().info().team();
  if (team.item1() == serverId) return 1;
  for (uint32_t k : {team.item2(), team.item3(), team.item4(), team.item5()})
    if (k == serverId) return 2;
  for (uint32_t k : {team.item6(), team.item7(), team.item8(), team.item9()})
    if (k == serverId) return 3;
  return 0;
}

std::string_view teamMarkOf(int kind) {
  switch (kind) {
    case 1: return keys::kPicLeader;
    case 2: return keys::kPicMember;
    case 3: return keys::kPicReserve;
    default: return {};
  }
}


std::string sectImage(uint32_t sect) { return components::looks::sectEmblem(sect); }

std::vector<uint32_t> trainingCards() {
  std::vector<rt::Value> cards;
  for (const auto& c : services().info().roleCard().getAll()) cards.emplace_back(c.getObject());
  std::vector<uint32_t> out;
  // The later filter only skips entries, so the sorted order carries over to the returned ids.
  for (const auto& v : handle::RoleCardSort::sortQualityObj(cards)) {
    const rt::Object* o = v.asObject();
    if (!o) continue;
    const auto row = cardRow(o->get("planId").toUint32());
    if (!row) continue;
    const int32_t q = row->Cquality();
    if (q == 13 || q == 14 || q == 15) continue;
    out.push_back(o->get("serverId").toUint32());
  }
  return out;
}

namespace rules = model::rules::training;

TrainedParts trainedParts(uint32_t serverId) {
  TrainedParts parts{};
  if (const auto card = ownedCard(serverId))
    for (uint8_t attr = 1; attr <= 4; ++attr) parts[attr - 1] = rules::trainedOf(*card, attr);
  return parts;
}

// Attribute n sits at index n - 1. With before {10, 0, 5, 0} and a reply of 10, 3, 5, 0, only
// index 1 comes out true.
std::array<bool, 4> movedParts(const TrainedParts& before, const game::net::Stru_CARD_COMBAT_BASE_INFO& after) {
  std::array<bool, 4> moved{};
  for (uint8_t attr = 1; attr <= 4; ++attr) moved[attr - 1] = rules::trainedIn(after, attr) != before[attr - 1];
  return moved;
}

void applyTrained(uint32_t serverId, const game::net::Stru_CARD_COMBAT_BASE_INFO& after) {
  auto card = ownedCard(serverId);
  if (!card) return;
  for (uint8_t attr : rules::kApplyOrder) {
    const int32_t v = rules::trainedIn(after, attr);
    if (v != rules::trainedOf(*card, attr)) rules::setTrained(*card, attr, v);
  }
  // A negative potential is held at 0, since the cast would turn -1 into 4294967295.
  card->setPotential(static_cast<uint32_t>(std::max<int32_t>(0, after.miPotential)));
  // Handed over last, once the parts and the potential are all set on the card.
  handle::RoleCardCount::updateCard(*card);
}

}  // namespace view::addpoint
