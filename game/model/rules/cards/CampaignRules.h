#pragma once
// Pure rules of the campaign, battle-wave, activity, story and art tables: ids, open flags, locks, stars,
// attempts, costs and sweeps, drop and wave previews, the world-boss pick, story portraits and head crops.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/model/read_battle.h"
#include "game/model/read_card.h"
#include "game/model/read_copy.h"

namespace model::cards {

int32_t chapterOfGate(int32_t gateId);
// 1 main line, 2 elite, 3 activity, by the gate id's range.
int32_t playIdOfGate(int32_t gateId);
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

// The open flags after a progress reply: every chapter and gate closed, then the gates opened by a
// condition with `condition_value_min` 0 (present in the row), by being cleared, or as main-line and elite
// gates at or below the main-line progress; a gate opened by progress gets three stars when it has no
// record. Opening a gate opens its chapter.
struct OpenFlags {
  std::set<int32_t> gates, chapters;
};
OpenFlags campaignOpenFlags(const CopyBigModel_ArrayLib& chapters, const ActivityMessageModel_ArrayLib& activities,
                            const CopyConnectionModel_ArrayLib& connections,
                            const CopyConditionModel_ArrayLib& conditions, Progress& progress,
                            int32_t mainProgress);
// A fight-start reply's gates to open: a gate with no record gets one with no stars.
void openGatesFromFight(OpenFlags& flags, Progress& progress, const std::vector<int32_t>& gates);

// Open chapters of a tab (play_id 1 or 2), highest id first.
std::vector<int32_t> chapterList(const CopyBigModel_ArrayLib& chapters, const OpenFlags& flags, int32_t playId);
// Open gates of a main-line or elite chapter, highest id first.
std::vector<int32_t> gateList(const CopyConnectionModel_ArrayLib& connections, const OpenFlags& flags,
                              int32_t chapterId);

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
// Locked by its daily limit (`number_of_times` above 0 and reached).
bool gateOutOfAttempts(const CopySmallModel& gate, const Progress& progress);
// The change of day: elite gates only start their count again.
void resetDailyAttempts(Progress& progress);
bool sweepOffered(int32_t chapterPlayId, int32_t stars);
// A fight or sweep may be asked for only with enough stamina (else "buyPowerAlert").
bool enoughPower(const CopySmallModel& gate, int64_t power);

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
// Charges each fight once however many replies confirm it.
class FightLedger {
 public:
  std::optional<FightCost> charge(uint64_t fightId, const CopySmallModel& gate, FightKind kind, FightReply reply,
                                  int32_t combatResult);

 private:
  std::set<uint64_t> charged_;
};

// --- Waves and drops -------------------------------------------------------------------------------------
struct Drops {
  std::vector<int32_t> cards, equipment, items;
};
Drops possibleDrops(const CopyToBattleModel_ArrayLib& waves, const BattleMessageModel_ArrayLib& battles,
                    const MonsterAttributeModel_ArrayLib& monsters, const MonsterDownModel_ArrayLib& loot,
                    const RoleCardModel_ArrayLib& cards, const EquipCardModel_ArrayLib& equipment,
                    const ItemDataModel_ArrayLib& items, int32_t gateId);
struct PreviewCard {
  int32_t position = 0;  // 128 to 133
  int32_t card = 0;
  bool boss = false;
  int32_t hp = 0;
  int32_t anger = 0;
};
// The next wave after `wavesFought` waves; none when there is no preview.
std::optional<std::vector<PreviewCard>> nextWavePreview(const CopyToBattleModel_ArrayLib& waves,
                                                        const BattleMessageModel_ArrayLib& battles,
                                                        const MonsterAttributeModel_ArrayLib& monsters,
                                                        int32_t gateId, size_t wavesFought);

// --- Activities and the world boss -----------------------------------------------------------------------
struct ActivityTime {
  int64_t start = 0, end = 0;  // absolute seconds
};
using ActivityTimes = std::map<int32_t, ActivityTime>;
std::vector<int32_t> activityTab(const ActivityMessageModel_ArrayLib& activities, const ActivityTimes& times,
                                 int64_t now);
bool isActivityFight(const ActivityMessageModel_ArrayLib& activities, int32_t gateId);
struct BossPick {
  std::optional<int32_t> chapter;  // none: keep what is shown
  bool returnHome = false;         // no play_id 4 chapter has a server entry
};
BossPick pickWorldBoss(const ActivityMessageModel_ArrayLib& activities, const ActivityTimes& times, int64_t now);
// The boss gate of a chapter: its first copyConnection row.
std::optional<int32_t> bossGate(const CopyConnectionModel_ArrayLib& connections, int32_t chapterId);

// --- Story -----------------------------------------------------------------------------------------------
std::vector<StoryModel> storyLines(const StoryModel_ArrayLib& story, int32_t gateId, int32_t wave);
bool storyPlays(const Progress& before, int32_t gateId);
// Who stands left and right at each line, and which side speaks.
struct PortraitPlace {
  int32_t left = 0, right = 0;  // head_name of the speakers, 0 for an empty place
  bool leftSpeaks = true;
};
std::vector<PortraitPlace> portraitPlaces(const std::vector<StoryModel>& lines);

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
// The text id of a sect card slot (kind 1, id above 65500); none without a row.
std::optional<int32_t> sectCardText(const MenpaikaModel_ArrayLib& texts, int32_t slotId, int32_t quality);

}  // namespace model::cards
