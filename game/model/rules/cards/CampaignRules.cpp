/*
 * Answers questions about campaign gates and chapters by joining configuration tables with the
 * player's progress. The lock checks read one condition table in which chapters and gates share an
 * id column, and the star and novelty checks read the Progress map. possibleDrops follows a gate
 * through its waves, battles and monsters to their loot, while the art functions go from a card or
 * image id to a picture. Missing rows are ordinary input: they yield an open lock, zero stars, a
 * skipped entry, an empty optional or a fallback picture. Only payFight changes anything, namely
 * the user passed to it.
 */
#include "game/model/rules/cards/CampaignRules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "game/model/rules/cards/EvolutionRules.h"

namespace model::cards {

// The upper bound is exclusive: 10000 and 19999 are elite, 20000 isn't.
bool isEliteGate(int32_t gateId) { return gateId >= 10000 && gateId < 20000; }

std::vector<int32_t> chapterGates(const CopyConnectionModel_ArrayLib& connections, int32_t chapterId) {
  std::vector<int32_t> out;
  for (const auto& row : connections.getList("chapter_id", chapterId)) out.push_back(row.gate_id());
  return out;
}

bool opensFromStart(const CopyConditionModel& condition) {
  // A row lacking the column opens nothing, although it reads 0.
  return condition.getObject()->has("condition_value_min") && condition.condition_value_min() == 0;
}

// A row with quality 0 is a gate that is known but not cleared, so finding the row isn't enough.
bool gateCleared(const Progress& progress, int32_t gateId) {
  auto it = progress.find(gateId);
  return it != progress.end() && it->second.quality != 0;
}

bool chapterEnterable(const CopyConditionModel_ArrayLib& conditions, int32_t chapterId, const OpenFlags& flags,
                      int32_t playerLevel) {
  auto c = conditions.getItem("chapter_or_gate_id", chapterId);
  if (!c) return true;
  // For a chapter it is enough that the named gate is open. gateFightable is stricter with the
  // same action type and wants the named gate cleared.
  if (c->action_type() == 72) return flags.gates.count(c->condition_value_max()) > 0;
  if (c->action_type() == 71) return playerLevel >= c->condition_value_min();
  return true;
}

bool gateFightable(const CopyConditionModel_ArrayLib& conditions, int32_t gateId, const Progress& progress,
                   int32_t playerLevel) {
  auto c = conditions.getItem("chapter_or_gate_id", gateId);
  if (!c) return true;
  // Stage 0 does not exist: a condition naming it (the first stage's) waits for no stage.
  if (c->action_type() == 72) return c->condition_value_max() == 0 || gateCleared(progress, c->condition_value_max());
  if (c->action_type() == 71) {
    // Equal bounds act as a minimum, not an exact level: 20 and 20 admit level 25, while 10 and 20
    // refuse level 21.
    if (c->condition_value_min() == c->condition_value_max()) return playerLevel >= c->condition_value_min();
    return playerLevel >= c->condition_value_min() && playerLevel <= c->condition_value_max();
  }
  return true;
}

int32_t gateStars(const Progress& progress, int32_t gateId) {
  auto it = progress.find(gateId);
  return it == progress.end() ? 0 : it->second.quality;
}

int32_t chapterMaxStars(const CopyConnectionModel_ArrayLib& connections, int32_t chapterId) {
  // Each connection row is worth 3 stars, so ten gates give 30.
  return 3 * static_cast<int32_t>(connections.getList("chapter_id", chapterId).size());
}

int32_t chapterStars(const CopyConnectionModel_ArrayLib& connections, const OpenFlags& flags,
                     const Progress& progress, int32_t chapterId) {
  int32_t sum = 0;
  for (int32_t gate : chapterGates(connections, chapterId)) {
    // Stars of a gate outside the open set are left out of the sum, whatever progress records for
    // it.
    if (flags.gates.count(gate)) sum += gateStars(progress, gate);
  }
  return sum;
}

bool gateIsNew(const Progress& progress, int32_t gateId, int32_t mainProgress) {
  auto it = progress.find(gateId);
  // Main progress decides only when no row exists. A recorded gate is new while its quality is 0,
  // even if its id lies below main progress.
  if (it == progress.end()) return gateId > mainProgress;
  return it->second.quality == 0;
}

bool chapterIsNew(const CopyConnectionModel_ArrayLib& connections, const Progress& progress, int32_t chapterId,
                  int32_t mainProgress) {
  auto gates = chapterGates(connections, chapterId);
  // The first gate in table order speaks for the whole chapter. The empty test must come first
  // because front() on an empty vector is undefined; a chapter without gates is never new.
  return !gates.empty() && gateIsNew(progress, gates.front(), mainProgress);
}

// An empty result means nothing is due at this moment, which differs from a FightCost of zeros.
// Campaign needs both a Result reply and kCombatCleared, so a lost fight costs nothing here.
// WorldBoss ignores combatResult.
std::optional<FightCost> fightCharge(const CopySmallModel& gate, FightKind kind, FightReply reply,
                                     int32_t combatResult) {
  const FightCost cost{gate.need_energy(), gate.need_tael(), gate.need_money()};
  switch (kind) {
    case FightKind::Campaign:
      if (reply == FightReply::Result && combatResult == kCombatCleared) return cost;
      return std::nullopt;
    case FightKind::WorldBoss:
      if (reply == FightReply::Start) return cost;
      return std::nullopt;
    case FightKind::Sweep:
      return std::nullopt;
  }
  return std::nullopt;
}

void payFight(UserModel& user, const FightCost& cost) {
  user.setEnergy(static_cast<int32_t>(user.energy() - cost.energy));
  user.setGold(user.gold() - static_cast<double>(cost.gold));
  user.setRmb(user.rmb() - static_cast<double>(cost.rmb));
}

namespace {

// Makes the six numbered columns reachable from a loop. Any n outside 1 to 5 reads the sixth, so
// callers must stay within 1 to 6.
int32_t monsterId(const BattleMessageModel& b, int n) {
  switch (n) {
    case 1: return b.monster1_id();
    case 2: return b.monster2_id();
    case 3: return b.monster3_id();
    case 4: return b.monster4_id();
    case 5: return b.monster5_id();
    default: return b.monster6_id();
  }
}

// The linear search keeps ids in the order they were first met, which a sorted set would lose.
void addOnce(std::vector<int32_t>& list, int32_t id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

// Each list holds an id once, even when several waves or monsters share the same loot.
Drops possibleDrops(const CopyToBattleModel_ArrayLib& waves, const BattleMessageModel_ArrayLib& battles,
                    const MonsterAttributeModel_ArrayLib& monsters, const MonsterDownModel_ArrayLib& loot,
                    const RoleCardModel_ArrayLib& cards, const EquipCardModel_ArrayLib& equipment,
                    const ItemDataModel_ArrayLib& items, int32_t gateId) {
  Drops out;
  for (const auto& wave : waves.getList("gate_id", gateId)) {
    auto battle = battles.getItem("battle_id", wave.battle_id());
    // Battles with a non-zero random_open add nothing to the preview.
    if (!battle || battle->random_open() != 0) continue;
    for (int n = 1; n <= 6; ++n) {
      const int32_t id = monsterId(*battle, n);
      // 0 marks an empty monster slot; later slots may still be filled, so the loop goes on.
      if (id == 0) continue;
      auto monster = monsters.getItem("Id", id);
      if (!monster) continue;
      // One lootid can cover several rows, and each row's Type chooses the table its Id belongs
      // to.
      for (const auto& thing : loot.getList("lootid", monster->lootid())) {
        switch (thing.Type()) {
          case 1:
            // Ids without a row in their own table are dropped, so callers can look up every
            // listed id. The other two types follow the same rule.
            if (cards.getItem("card_id", thing.Id())) addOnce(out.cards, thing.Id());
            break;
          case 2:
            if (equipment.getItem("Id", thing.Id())) addOnce(out.equipment, thing.Id());
            break;
          case 3:
            if (items.getItem("Itemid", thing.Id())) addOnce(out.items, thing.Id());
            break;
          default:
            break;
        }
      }
    }
  }
  return out;
}

std::vector<StoryModel> storyLines(const StoryModel_ArrayLib& story, int32_t gateId, int32_t wave) {
  return story.getListArr({"gate_id", "battle_order"}, {gateId, wave}, {"==", "=="}, {true, true});
}

std::optional<HeadCrop> headCrop(const CardRoleSizeModel_ArrayLib& sizes, uint32_t imageId, double stageScale) {
  auto row = sizes.getListObj("id", imageId);
  // Must precede front(), which needs at least one row. If several rows matched, the first would
  // be used.
  if (row.empty()) return std::nullopt;
  CardRoleSizeModel size(row.front().objectRef());
  return HeadCrop{"assets/img/card/big/" + size.name() + ".png", size.x(), size.y(), size.length(),
                  rt::wholeNumberOr<int32_t>(95 * stageScale, 0)};
}

std::vector<uint32_t> headImageIds(const RoleCardModel_ArrayLib& cards) {
  std::vector<uint32_t> out;
  std::set<uint32_t> seen;
  for (const auto& card : cards.getAll()) {
    // Card images 5, 0, 7, 5 give 5, 7: the set spots repeats while the vector keeps the order.
    if (card.CImage() != 0 && seen.insert(card.CImage()).second) out.push_back(card.CImage());
  }
  return out;
}

// Returns a path in every case. An unknown card, an image without a size row and a size row with
// an empty name all end in the fallback, whereas headCrop reports a missing size row as an empty
// optional.
std::string bigCardPicture(const RoleCardModel_ArrayLib& cards, const CardRoleSizeModel_ArrayLib& sizes,
                           uint32_t cardId) {
  const std::string fallback = "art/nobody.png";
  auto card = cards.getItem("card_id", cardId);
  if (!card) return fallback;
  auto row = sizes.getListObj("id", card->CImage());
  if (row.empty()) return fallback;
  const std::string name = CardRoleSizeModel(row.front().objectRef()).name();
  return name.empty() ? fallback : "assets/img/card/big/" + name + ".png";
}

}  // namespace model::cards
