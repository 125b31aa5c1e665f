#pragma once
// The guild tables' rules: post rights, post changes, war ticket prices, the buildings list.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVars.h"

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

// The premium price of the n-th war ticket (absolute value, at most the int32 top), or none without a row.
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

// ---- Posts, rights and quotas of the own guild ----
// Post codes run 0 (none) to 7 (president); a higher code is the more senior post.
inline constexpr uint32_t kPostPresident = 7, kPostVicePresident = 6, kPostElite = 3;

// The rights row of a post (the own row is looked up with the player's post); none without a row.
std::optional<AlliancePositionModel> rightsRow(const AlliancePositionModel_ArrayLib& posts, uint32_t post);
// A right of a row: granted only when the row exists and its column is 1 (the task purchase: not 0).
bool granted(const std::optional<AlliancePositionModel>& row, PostRight right);
// The guild-war leader test: vice-president or president.
bool isLeader(uint32_t post);
// Member details enable their change-post and expel buttons from elite up.
bool officerButtons(uint32_t ownPost);
// An expulsion: the expel right and a post above the target's, the post being the own row's id.
bool mayExpel(const std::optional<AlliancePositionModel>& ownRow, uint32_t targetPost);
// Quitting: every post but the president's.
bool mayQuit(uint32_t ownPost);

// Members per post code 1 to 7 (index = code; 0 and codes beyond 7 are counted nowhere).
using PostCounts = std::array<int32_t, 8>;
template <typename Members>
PostCounts postCounts(const Members& members) {
  PostCounts counts{};
  for (const auto& m : members)
    if (const uint32_t p = m.post(); p >= 1 && p <= 7) ++counts[p];
  return counts;
}
// The member maximum of a guild level; 0 without a row.
int32_t memberMax(const AllianceLvModel_ArrayLib& levels, uint32_t guildLevel);
// The language id of a post's name (the decimal text of its `zhiwei`); "" without a row.
std::string postNameId(const AlliancePositionModel_ArrayLib& posts, uint32_t post);
// A member's name with the post name in brackets before it; the name alone without a post name.
std::string bracketedName(std::string_view postName, std::string_view name);

// A guild is being dismissed while the seconds since the dismissal began are below the period.
bool isDismissing(uint32_t dismissTime, int64_t period);

// The information pop-up's count-down line: the dismissal's hours and minutes left, else the fund
// distribution's days, hours and minutes of cool-down left, else nothing.
struct CountDown {
  enum class Kind { None, Dismissal, Distribution } kind = Kind::None;
  int32_t days = 0, hours = 0, minutes = 0;
};
CountDown countDown(uint32_t dismissTime, int64_t dismissPeriod, uint32_t goldCd, int64_t sendGoldCd);
// The fund distribution opens only once the cool-down is strictly passed.
bool distributionOpen(uint32_t goldCd, int64_t sendGoldCd);
// The dismissal button: cancel a running dismissal, refuse a start while others are members, or start.
enum class DismissAction { Cancel, TooManyMembers, Start };
DismissAction dismissAction(uint32_t dismissTime, int64_t period, uint32_t count);

// The fund distribution: an amount field's value (digits only, at most 7; anything else counts 0) and the
// funds left once each post's holders get its amount, exact (may be negative: such a distribution is
// refused; cut to 32 bits a large overspend would pass for funds left).
uint32_t amountOf(std::string_view digits);
using PostAmounts = std::array<uint32_t, 8>;
int64_t remainingFunds(uint32_t gold, const PostAmounts& amounts, const PostCounts& holders);

// Guild coins and contributions: below 100000 in digits, else whole ten-thousands followed by the unit.
struct ShortNumber {
  uint32_t value = 0;
  bool tenThousands = false;
};
ShortNumber shortNumber(uint32_t n);
// An application's age in whole hours, rounded up.
uint32_t applicationHours(uint32_t seconds);
// The member list's order: the higher post first, members of one post in the list's order (`place`).
inline bool comesBefore(uint32_t post, uint32_t place, uint32_t otherPost, uint32_t otherPlace) {
  return post != otherPost ? post > otherPost : place < otherPlace;
}
// The members in that order, the list itself untouched.
template <typename Member>
std::vector<Member> byPost(std::vector<Member> members) {
  // Each post read once: a comparison reads two plain numbers, not two rows' fields.
  std::vector<std::pair<uint32_t, uint32_t>> posts;  // post, place in the list
  posts.reserve(members.size());
  for (size_t i = 0; i < members.size(); ++i) posts.emplace_back(static_cast<uint32_t>(members[i].post()), static_cast<uint32_t>(i));
  std::sort(posts.begin(), posts.end(), [](const auto& a, const auto& b) { return comesBefore(a.first, a.second, b.first, b.second); });
  std::vector<Member> ordered;
  ordered.reserve(members.size());
  for (const auto& [post, at] : posts) ordered.push_back(std::move(members[at]));
  return ordered;
}

}  // namespace model::progression
