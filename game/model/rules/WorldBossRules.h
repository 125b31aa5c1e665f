#pragma once
// The world boss: which boss activity the screen shows, the boss's phase, how hit points are written, what
// an encourage step costs, and whether the fight button must offer the paid skip of the cool-down. Pure
// rules; the world-boss screen draws what these answer.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/info_copy.h"
#include "game/model/read_copy.h"

namespace model::rules {

// One boss activity the server knows, in the order of the activity table's boss rows; times in seconds
// since 1970.
struct BossActivity {
  uint32_t chapter = 0;
  double startSeconds = 0, endSeconds = 0;
};

// The index of the activity to show at `nowMs`: the first running one; else the one ended less than an hour
// ago with the latest end; else the coming one with the earliest start; nothing when none fits.
std::optional<size_t> chooseBossActivity(const std::vector<BossActivity>& candidates, double nowMs);

enum class BossPhase { NotBegun, Running, Over };
BossPhase bossPhase(const BossActivity& activity, double nowMs);
inline bool bossRunning(const BossActivity& activity, double nowMs) {
  return bossPhase(activity, nowMs) == BossPhase::Running;
}

// The activity table's rows of the boss have this play id.
inline constexpr int32_t kBossPlayId = 4;
// The boss activities the server listed, in the order of the activity table's boss rows.
std::vector<BossActivity> bossCandidates(const ActivityMessageModel_ArrayLib& table, const ActivityServerModel_ArrayLib& listed);
// What is known of the boss at `nowMs`: the phase of the activity the boss screen shows, Over when every
// listed one is long over, nothing when the server lists none.
std::optional<BossPhase> knownBossPhase(const std::vector<BossActivity>& candidates, double nowMs);

// The damage done to a boss: total − current, never below 0 nor above the total.
int64_t bossDamageDone(int64_t total, int64_t current);
// The integer percentage of `done` out of `total`; 0 for a total of 0.
int64_t bossPercent(int64_t done, int64_t total);

// A hit-point number as a language id and its one value: hundreds of millions from 100,000,000 on, tens of
// thousands above 100,000, else the number itself.
struct HpNumber {
  std::string_view text;
  int64_t value = 0;
  bool operator==(const HpNumber&) const = default;
};
HpNumber bossHpNumber(int64_t n);

// The encourage variables of the client-variables table; a missing one stays empty.
struct EncourageVars {
  std::optional<int64_t> percent, honourCost, goldCost, bigGoldCost;
};
inline constexpr int64_t kEncourageCapPercent = 160;
inline constexpr int64_t kEncourageBigVip = 3;
inline constexpr int64_t kDefaultEncouragePercent = 20;
// Goods kinds of an encourage step's price.
inline constexpr uint32_t kGoodsIngots = 10;
inline constexpr uint32_t kGoodsHonour = 12;

// The bonus percent of one step: the variable, or 20 when it is missing or not above 0.
int64_t encourageStepPercent(const EncourageVars& vars);

struct EncourageFacts {
  uint32_t steps = 0;       // steps bought
  bool running = false;     // the chosen activity runs now
  bool bossAlive = false;   // the boss data holds hit points above 0
  int64_t honour = 0, vip = 0;
};

// Said when the boss cannot be encouraged or fought now: the activity does not run, or the boss is dead.
inline constexpr std::string_view kTextNotNow = "WBS00026";

enum class EncourageOffer {
  NotNow,         // the activity does not run or the boss is dead: "WBS00026"
  Honour,         // a step for honour: "WBS00015"
  IngotsForHonour,  // below 100 % without the honour: "WBS00116"
  BigIngots,      // from 100 % on: "WBS00016"
  NoMore,         // at the cap, below the VIP level, or a price unknown: "WBS00019"
};
struct EncourageStep {
  EncourageOffer offer = EncourageOffer::NotNow;
  std::string_view text;
  uint32_t goods = 0;   // kGoodsIngots or kGoodsHonour for a paid step
  int64_t price = 0;
  int64_t bonus = 0;    // the bonus bought so far, steps × the step percent
  bool paid() const { return goods != 0; }
};
EncourageStep encourageStep(const EncourageFacts& facts, const EncourageVars& vars);

// The fight button: straight to the fight, or the offer to skip the cool-down for ingots.
inline constexpr int64_t kBossSkipPrice = 30;
enum class BossFight { Fight, OfferSkip };
inline BossFight bossFight(bool coolDownRunning) { return coolDownRunning ? BossFight::OfferSkip : BossFight::Fight; }

}  // namespace model::rules
