#pragma once
// The guild tables' rules: post rights, post changes, task batches and their prices, the buildings list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

enum class PostRight { Announcement, Applications, Expel, ChangePosts, Dismiss, ShareFunds, Upgrade, BuyTasks };
// Whether the post (looked up by id, number or decimal text) has the right: granted at 1, except the task
// purchase, refused only at 0. A missing post row grants nothing.
bool postHasRight(const AlliancePositionModel_ArrayLib& posts, const rt::Value& postId, PostRight right);

enum class PostChange { Send, Abdicate, Same, Full, NotAllowed };
// A change of a member's post to `target` (1 to 7) by a member of post `own`; `atTarget` counts the members
// already at that post. The quotas come from the guild level's row (all 0 when missing).
PostChange postChange(const AllianceLvModel_ArrayLib& levels, int32_t guildLevel, int32_t own, int32_t memberPost,
                      int32_t target, int32_t atTarget);

// The task-batch state from the guild's task allowance: the first level row at or above the guild's level
// whose `renwu_max` divides the allowance.
struct TaskBatches {
  int32_t bought = 0;
  int32_t perBatch = 0;
  int32_t maxBatches = 0;
};
std::optional<TaskBatches> taskBatches(const AllianceLvModel_ArrayLib& levels, int32_t guildLevel, int32_t allowance);

// The price of the n-th task batch: the currency code, the amount shown (absolute value) and the signed change.
struct BatchPrice {
  int32_t type = 0;
  int32_t amount = 0;
  int32_t change = 0;
  bool checked = false;  // silver or premium: compared with the balance and changed on success
};
std::optional<BatchPrice> taskBatchPrice(const BangpaiRenwuJiageModel_ArrayLib& prices, int32_t n);
// The premium price of the n-th war ticket (absolute value), or none without a row.
std::optional<int32_t> warTicketPrice(const AlliancePriceModel_ArrayLib& prices, int32_t n);

// Opening the upgrade pop-up from the information pop-up.
enum class UpgradeOpen { Open, AtMaxLevel, NoRight };
UpgradeOpen upgradeOpen(const AllianceLvModel_ArrayLib& levels, const AlliancePositionModel_ArrayLib& posts,
                        int32_t guildLevel, const rt::Value& ownPost);

// The upgrade pop-up: current against next level for the five compared columns (0 for a missing row),
// the cost, and whether the lottery line shows.
struct UpgradeLine {
  int32_t current = 0, next = 0;
  bool same() const { return current == next; }  // same: "unchanged" text, else "changes" text
};
struct UpgradeView {
  int32_t nextLevel = 0;
  std::optional<int32_t> cost;  // `lvup_cost` of the current row; none when -1 (cannot be raised) or missing
  UpgradeLine members, hallMasters, elites, tasksPerBatch, strongholds;
  bool lotteryLine = false;  // the next level's `choujiang` is not 0
};
UpgradeView upgradeView(const AllianceLvModel_ArrayLib& levels, int32_t guildLevel);

// The upgrade request: refused while the funds are below the cost; on success the level rises by 1 and
// the funds drop by the cost.
enum class UpgradeCheck { Send, FundsShort, CannotRaise };
UpgradeCheck upgradeCheck(const UpgradeView& view, int64_t funds);
struct GuildAfterUpgrade {
  int32_t level = 0;
  int64_t funds = 0;
};
GuildAfterUpgrade afterUpgrade(const UpgradeView& view, int32_t level, int64_t funds);

// The buildings listed, in stored order: those with `display` 1.
std::vector<AllianceBuildingModel> listedBuildings(const AllianceBuildingModel_ArrayLib& buildings);
// The picture path of a stronghold: "art/" + icon + ".jpg".
std::string strongholdPicture(const JuDianModel& stronghold);

}  // namespace model::progression
