#pragma once
// Pure rules of the campaign, battle-wave, story and art tables: ids, locks, stars, a fight's costs, drop
// previews, story lines and head crops.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/model/info_user.h"
#include "game/model/read_battle.h"
#include "game/model/read_card.h"
#include "game/model/read_copy.h"

namespace model::cards {

bool isEliteGate(int32_t gateId);

// The progress the server reports for one gate.
struct GateProgress {
  int32_t quality = 0;  // stars 0 to 3
  int32_t times = 0;    // clears today
};
using Progress = std::map<int32_t, GateProgress>;

// The gates of a chapter in copyConnection order.
std::vector<int32_t> chapterGates(const CopyConnectionModel_ArrayLib& connections, int32_t chapterId);

// A condition row that opens its gate from the start: `condition_value_min` present and 0.
bool opensFromStart(const CopyConditionModel& condition);

// The open chapters and gates.
struct OpenFlags {
  std::set<int32_t> gates, chapters;
};

bool chapterEnterable(const CopyConditionModel_ArrayLib& conditions, int32_t chapterId, const OpenFlags& flags,
                      int32_t playerLevel);
bool gateFightable(const CopyConditionModel_ArrayLib& conditions, int32_t gateId, const Progress& progress,
                   int32_t playerLevel);
bool gateCleared(const Progress& progress, int32_t gateId);

int32_t gateStars(const Progress& progress, int32_t gateId);
int32_t chapterMaxStars(const CopyConnectionModel_ArrayLib& connections, int32_t chapterId);
int32_t chapterStars(const CopyConnectionModel_ArrayLib& connections, const OpenFlags& flags,
                     const Progress& progress, int32_t chapterId);
bool gateIsNew(const Progress& progress, int32_t gateId, int32_t mainProgress);
bool chapterIsNew(const CopyConnectionModel_ArrayLib& connections, const Progress& progress, int32_t chapterId,
                  int32_t mainProgress);

// What a fight costs beside stamina, and when it is taken. The cost of a campaign fight is taken once, when
// the fight's reply reports the gate cleared; a start reply charges nothing. A world-boss fight is charged
// by its successful start reply; a sweep never.
enum class FightKind { Campaign, WorldBoss, Sweep };
enum class FightReply { Start, Result };
struct FightCost {
  int64_t energy = 0, gold = 0, rmb = 0;
};
std::optional<FightCost> fightCharge(const CopySmallModel& gate, FightKind kind, FightReply reply,
                                     int32_t combatResult);
inline constexpr int32_t kCombatCleared = 3;
// Takes the cost off the player's energy, silver and ingots.
void payFight(UserModel& user, const FightCost& cost);

// --- Waves and drops -------------------------------------------------------------------------------------
struct Drops {
  std::vector<int32_t> cards, equipment, items;
};
Drops possibleDrops(const CopyToBattleModel_ArrayLib& waves, const BattleMessageModel_ArrayLib& battles,
                    const MonsterAttributeModel_ArrayLib& monsters, const MonsterDownModel_ArrayLib& loot,
                    const RoleCardModel_ArrayLib& cards, const EquipCardModel_ArrayLib& equipment,
                    const ItemDataModel_ArrayLib& items, int32_t gateId);

// --- Story -----------------------------------------------------------------------------------------------
std::vector<StoryModel> storyLines(const StoryModel_ArrayLib& story, int32_t gateId, int32_t wave);

// --- Art -------------------------------------------------------------------------------------------------
struct HeadCrop {
  std::string picture;  // "assets/img/card/big/<name>.png"
  int32_t x = 0, y = 0;
  uint32_t length = 0;
  int32_t side = 0;     // 95 × stage scale, whole pixels
};
std::optional<HeadCrop> headCrop(const CardRoleSizeModel_ArrayLib& sizes, uint32_t imageId, double stageScale);
// The distinct non-zero CImage values of the card table, in table order.
std::vector<uint32_t> headImageIds(const RoleCardModel_ArrayLib& cards);
std::string bigCardPicture(const RoleCardModel_ArrayLib& cards, const CardRoleSizeModel_ArrayLib& sizes,
                           uint32_t cardId);

}  // namespace model::cards
