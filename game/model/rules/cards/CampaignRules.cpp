#include "game/model/rules/cards/CampaignRules.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Numbers.h"
#include "game/model/rules/cards/EvolutionRules.h"

namespace model::cards {

int32_t chapterOfGate(int32_t gateId) {
  // The largest multiple of 100 not above the id, for negative ids too.
  return static_cast<int32_t>(std::floor(gateId / 100.0)) * 100;
}

int32_t playIdOfGate(int32_t gateId) {
  if (gateId >= 100 && gateId < 10000) return 1;
  if (gateId >= 10000 && gateId < 20000) return 2;
  return 3;
}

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

namespace {

void openGate(OpenFlags& flags, int32_t chapter, int32_t gate) {
  flags.gates.insert(gate);
  flags.chapters.insert(chapter);
}

void openChapterGates(OpenFlags& flags, const CopyConnectionModel_ArrayLib& connections,
                      const CopyConditionModel_ArrayLib& conditions, Progress& progress, int32_t chapter,
                      bool mainOrElite, int32_t mainProgress) {
  for (int32_t gate : chapterGates(connections, chapter)) {
    auto condition = conditions.getItem("chapter_or_gate_id", gate);
    const bool freeByCondition = condition && opensFromStart(*condition);
    if (freeByCondition || progress.count(gate)) openGate(flags, chapter, gate);
    if (mainOrElite && gate <= mainProgress) {
      if (!progress.count(gate)) progress[gate] = GateProgress{3, 0};
      openGate(flags, chapter, gate);
    }
  }
}

}  // namespace

OpenFlags campaignOpenFlags(const CopyBigModel_ArrayLib& chapters, const ActivityMessageModel_ArrayLib& activities,
                            const CopyConnectionModel_ArrayLib& connections,
                            const CopyConditionModel_ArrayLib& conditions, Progress& progress,
                            int32_t mainProgress) {
  OpenFlags flags;
  for (const auto& c : chapters.getAll()) {
    if (c.play_id() == 1 || c.play_id() == 2) {
      openChapterGates(flags, connections, conditions, progress, c.chapter_id(), true, mainProgress);
    }
  }
  for (const auto& a : activities.getAll()) {
    if (a.play_id() == 3) openChapterGates(flags, connections, conditions, progress, a.chapter_id(), false, 0);
  }
  return flags;
}

void openGatesFromFight(OpenFlags& flags, Progress& progress, const std::vector<int32_t>& gates) {
  for (int32_t gate : gates) {
    if (!progress.count(gate)) progress[gate] = GateProgress{};
    openGate(flags, chapterOfGate(gate), gate);
  }
}

std::vector<int32_t> chapterList(const CopyBigModel_ArrayLib& chapters, const OpenFlags& flags, int32_t playId) {
  std::vector<int32_t> out;
  for (const auto& c : chapters.getList("play_id", playId)) {
    if (flags.chapters.count(c.chapter_id())) out.push_back(c.chapter_id());
  }
  std::sort(out.rbegin(), out.rend());
  return out;
}

std::vector<int32_t> gateList(const CopyConnectionModel_ArrayLib& connections, const OpenFlags& flags,
                              int32_t chapterId) {
  std::vector<int32_t> out;
  for (int32_t gate : chapterGates(connections, chapterId)) {
    if (flags.gates.count(gate)) out.push_back(gate);
  }
  std::sort(out.rbegin(), out.rend());
  return out;
}

bool gateCleared(const Progress& progress, int32_t gateId) {
  auto it = progress.find(gateId);
  return it != progress.end() && it->second.quality != 0;
}

bool chapterEnterable(const CopyConditionModel_ArrayLib& conditions, int32_t chapterId, const OpenFlags& flags,
                      int32_t playerLevel) {
  auto c = conditions.getItem("chapter_or_gate_id", chapterId);
  if (!c) return true;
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
  return 3 * static_cast<int32_t>(connections.getList("chapter_id", chapterId).size());
}

int32_t chapterStars(const CopyConnectionModel_ArrayLib& connections, const OpenFlags& flags,
                     const Progress& progress, int32_t chapterId) {
  int32_t sum = 0;
  for (int32_t gate : chapterGates(connections, chapterId)) {
    if (flags.gates.count(gate)) sum += gateStars(progress, gate);
  }
  return sum;
}

bool gateIsNew(const Progress& progress, int32_t gateId, int32_t mainProgress) {
  auto it = progress.find(gateId);
  if (it == progress.end()) return gateId > mainProgress;
  return it->second.quality == 0;
}

bool chapterIsNew(const CopyConnectionModel_ArrayLib& connections, const Progress& progress, int32_t chapterId,
                  int32_t mainProgress) {
  auto gates = chapterGates(connections, chapterId);
  return !gates.empty() && gateIsNew(progress, gates.front(), mainProgress);
}

bool gateOutOfAttempts(const CopySmallModel& gate, const Progress& progress) {
  if (gate.number_of_times() <= 0) return false;
  auto it = progress.find(gate.gate_id());
  return it != progress.end() && it->second.times >= gate.number_of_times();
}

void resetDailyAttempts(Progress& progress) {
  for (auto& [gate, p] : progress) {
    if (isEliteGate(gate)) p.times = 0;
  }
}

bool sweepOffered(int32_t chapterPlayId, int32_t stars) {
  return (chapterPlayId == 1 || chapterPlayId == 2) && stars == 3;
}

bool enoughPower(const CopySmallModel& gate, int64_t power) { return power >= gate.need_power(); }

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

std::optional<FightCost> FightLedger::charge(uint64_t fightId, const CopySmallModel& gate, FightKind kind,
                                             FightReply reply, int32_t combatResult) {
  if (charged_.count(fightId)) return std::nullopt;
  auto cost = fightCharge(gate, kind, reply, combatResult);
  if (cost) charged_.insert(fightId);
  return cost;
}

namespace {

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

void addOnce(std::vector<int32_t>& list, int32_t id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

}  // namespace

Drops possibleDrops(const CopyToBattleModel_ArrayLib& waves, const BattleMessageModel_ArrayLib& battles,
                    const MonsterAttributeModel_ArrayLib& monsters, const MonsterDownModel_ArrayLib& loot,
                    const RoleCardModel_ArrayLib& cards, const EquipCardModel_ArrayLib& equipment,
                    const ItemDataModel_ArrayLib& items, int32_t gateId) {
  Drops out;
  for (const auto& wave : waves.getList("gate_id", gateId)) {
    auto battle = battles.getItem("battle_id", wave.battle_id());
    if (!battle || battle->random_open() != 0) continue;
    for (int n = 1; n <= 6; ++n) {
      const int32_t id = monsterId(*battle, n);
      if (id == 0) continue;
      auto monster = monsters.getItem("Id", id);
      if (!monster) continue;
      for (const auto& thing : loot.getList("lootid", monster->lootid())) {
        switch (thing.Type()) {
          case 1:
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

std::optional<std::vector<PreviewCard>> nextWavePreview(const CopyToBattleModel_ArrayLib& waves,
                                                        const BattleMessageModel_ArrayLib& battles,
                                                        const MonsterAttributeModel_ArrayLib& monsters,
                                                        int32_t gateId, size_t wavesFought) {
  const auto rows = waves.getList("gate_id", gateId);
  if (wavesFought >= rows.size()) return std::nullopt;
  auto battle = battles.getItem("battle_id", rows[wavesFought].battle_id());
  if (!battle || battle->random_open() != 0) return std::nullopt;
  std::vector<PreviewCard> out;
  for (int n = 1; n <= 6; ++n) {
    const int32_t id = monsterId(*battle, n);
    if (id == 0) continue;
    auto monster = monsters.getItem("Id", id);
    if (!monster) continue;
    out.push_back({127 + n, monster->Card(), monster->Boss() == 1, monster->Hp(), monster->Anger()});
  }
  return out;
}

std::vector<int32_t> activityTab(const ActivityMessageModel_ArrayLib& activities, const ActivityTimes& times,
                                 int64_t now) {
  std::vector<int32_t> out;
  for (const auto& a : activities.getList("play_id", 3)) {
    auto it = times.find(a.chapter_id());
    if (it != times.end() && it->second.start < now && it->second.end > now) out.push_back(a.chapter_id());
  }
  return out;
}

bool isActivityFight(const ActivityMessageModel_ArrayLib& activities, int32_t gateId) {
  return activities.getItem("chapter_id", chapterOfGate(gateId)).has_value();
}

BossPick pickWorldBoss(const ActivityMessageModel_ArrayLib& activities, const ActivityTimes& times, int64_t now) {
  constexpr int64_t kRecentlyEnded = 3600;
  std::vector<std::pair<int32_t, ActivityTime>> known;
  for (const auto& a : activities.getList("play_id", 4)) {
    auto it = times.find(a.chapter_id());
    if (it != times.end()) known.emplace_back(a.chapter_id(), it->second);
  }
  BossPick pick;
  if (known.empty()) {
    pick.returnHome = true;
    return pick;
  }
  for (const auto& [id, t] : known) {
    if (t.start < now && t.end > now) {
      pick.chapter = id;
      return pick;
    }
  }
  std::optional<std::pair<int32_t, int64_t>> best;
  for (const auto& [id, t] : known) {
    if (t.end <= now && now - t.end < kRecentlyEnded && (!best || t.end > best->second)) best = {{id, t.end}};
  }
  if (!best) {
    for (const auto& [id, t] : known) {
      if (t.start >= now && (!best || t.start < best->second)) best = {{id, t.start}};
    }
  }
  if (best) pick.chapter = best->first;
  return pick;
}

std::optional<int32_t> bossGate(const CopyConnectionModel_ArrayLib& connections, int32_t chapterId) {
  auto row = connections.getItem("chapter_id", chapterId);
  if (!row) return std::nullopt;
  return row->gate_id();
}

std::vector<StoryModel> storyLines(const StoryModel_ArrayLib& story, int32_t gateId, int32_t wave) {
  return story.getListArr({"gate_id", "battle_order"}, {gateId, wave}, {"==", "=="}, {true, true});
}

bool storyPlays(const Progress& before, int32_t gateId) { return gateStars(before, gateId) == 0; }

std::vector<PortraitPlace> portraitPlaces(const std::vector<StoryModel>& lines) {
  std::vector<PortraitPlace> out;
  PortraitPlace now;
  for (const auto& line : lines) {
    const int32_t speaker = line.head_name();
    if (speaker == now.left && now.left != 0) {
      now.leftSpeaks = true;
    } else if (speaker == now.right && now.right != 0) {
      now.leftSpeaks = false;
    } else if (now.left == 0) {
      now.left = speaker;
      now.leftSpeaks = true;
    } else if (now.right == 0) {
      now.right = speaker;
      now.leftSpeaks = false;
    } else if (now.leftSpeaks) {
      // The one who was silent on the previous line gives way.
      now.right = speaker;
      now.leftSpeaks = false;
    } else {
      now.left = speaker;
      now.leftSpeaks = true;
    }
    out.push_back(now);
  }
  return out;
}

std::optional<HeadCrop> headCrop(const CardRoleSizeModel_ArrayLib& sizes, uint32_t imageId, double stageScale) {
  auto row = sizes.getListObj("id", imageId);
  if (row.empty()) return std::nullopt;
  CardRoleSizeModel size(row.front().objectRef());
  return HeadCrop{"assets/img/card/big/" + size.name() + ".png", size.x(), size.y(), size.length(),
                  rt::wholeNumberOr<int32_t>(95 * stageScale, 0)};
}

std::vector<uint32_t> headImageIds(const RoleCardModel_ArrayLib& cards) {
  std::vector<uint32_t> out;
  std::set<uint32_t> seen;
  for (const auto& card : cards.getAll()) {
    if (card.CImage() != 0 && seen.insert(card.CImage()).second) out.push_back(card.CImage());
  }
  return out;
}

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

std::optional<int32_t> sectCardText(const MenpaikaModel_ArrayLib& texts, int32_t slotId, int32_t quality) {
  if (slotId <= kSectPlaceholder) return std::nullopt;
  auto row = texts.getItemArr({"menpai", "quality"}, {slotId - kSectPlaceholder, quality}, {"==", "=="},
                              {true, true});
  if (!row) return std::nullopt;
  return row->stringid();
}

}  // namespace model::cards
