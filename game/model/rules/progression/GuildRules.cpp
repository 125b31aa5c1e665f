/*
 * Answers questions about guild posts, upgrades, dismissal and fund sharing from table rows and
 * plain numbers, handing back results without changing its inputs. Right tests meet in granted,
 * which takes an absent row as a refusal. An upgrade passes through three steps that share one
 * UpgradeView: upgradeView reads the rows, upgradeCheck weighs the cost against the funds, and
 * afterUpgrade works out the new level and funds.
 */
#include "game/model/rules/progression/GuildRules.h"

#include <cstdlib>

namespace model::progression {

bool postHasRight(const AlliancePositionModel_ArrayLib& posts, const rt::Value& postId, PostRight right) {
  return granted(posts.getItem("id", postId), right);
}

bool granted(const std::optional<AlliancePositionModel>& row, PostRight right) {
  if (!row) return false;
  switch (right) {
    case PostRight::Announcement: return row->gonggao() == 1;
    case PostRight::Applications: return row->jiaren() == 1;
    case PostRight::Expel: return row->tiren() == 1;
    case PostRight::ChangePosts: return row->cqita() == 1;
    case PostRight::Dismiss: return row->jiesan() == 1;
    case PostRight::ShareFunds: return row->fenpei() == 1;
    case PostRight::Upgrade: return row->shengji() == 1;
    case PostRight::BuyTasks: return row->mrenwu() != 0;
  }
  // Reached only by a value outside the enum, which is refused like a missing row.
  return false;
}

PostChange postChange(const AllianceLvModel_ArrayLib& levels, int32_t guildLevel, int32_t own, int32_t memberPost,
                      int32_t target, int32_t atTarget) {
  // The presidency is settled before the quota, because the switch below has no column for post 7
  // and would report it as Full.
  if (target == 7) return own == 7 ? PostChange::Abdicate : PostChange::NotAllowed;
  if (memberPost == target) return PostChange::Same;
  // Stays 0 when the level has no row or the target lies outside 1 to 6, so such a change ends as
  // Full.
  int32_t quota = 0;
  if (auto row = levels.getItem("lv", guildLevel)) {
    switch (target) {
      case 6: quota = row->fubangzhu(); break;
      case 5: quota = row->zongguan(); break;
      case 4: quota = row->tangzhu(); break;
      case 3: quota = row->jinyin(); break;
      case 2: quota = row->putong(); break;
      case 1: quota = row->jianxi(); break;
      default: break;
    }
  }
  // Counts the newcomer: with a quota of 2, one holder gives 2 > 2 and passes, two holders give 3
  // > 2 and the post is full. The sum is made in 64 bits so that the largest int32 count cannot
  // overflow.
  if (static_cast<int64_t>(atTarget) + 1 > quota) return PostChange::Full;
  // Only members strictly below the own post can be moved. A full post is reported first, even to
  // someone who could not move this member.
  if (memberPost >= own) return PostChange::NotAllowed;
  return PostChange::Send;
}

std::optional<int32_t> warTicketPrice(const AlliancePriceModel_ArrayLib& prices, int32_t n) {
  auto row = prices.getItem("num", n);
  if (!row) return std::nullopt;
  // The absolute value of the lowest price has no int32 of its own: it stops at the type's end.
  return static_cast<int32_t>(std::min<int64_t>(std::llabs(static_cast<int64_t>(row->price())), 0x7FFFFFFF));
}

std::vector<AllianceBuildingModel> listedBuildings(const AllianceBuildingModel_ArrayLib& buildings) {
  std::vector<AllianceBuildingModel> out;
  for (auto& b : buildings.getAll())
    if (b.display() == 1) out.push_back(b);
  return out;
}

std::string strongholdPicture(const JuDianModel& stronghold) { return "art/" + stronghold.icon() + ".jpg"; }

UpgradeOpen upgradeOpen(const AllianceLvModel_ArrayLib& levels, const AlliancePositionModel_ArrayLib& posts,
                        int32_t guildLevel, const rt::Value& ownPost) {
  // The right comes before the level, so a member without it gets NoRight even at the highest
  // level.
  if (!postHasRight(posts, ownPost, PostRight::Upgrade)) return UpgradeOpen::NoRight;
  // The highest level is not stored as a number: it is the one with no row after it.
  if (!levels.getItem("lv", guildLevel + 1)) return UpgradeOpen::AtMaxLevel;
  return UpgradeOpen::Open;
}

UpgradeView upgradeView(const AllianceLvModel_ArrayLib& levels, int32_t guildLevel) {
  UpgradeView v;
  v.nextLevel = guildLevel + 1;
  auto cur = levels.getItem("lv", guildLevel);
  auto next = levels.getItem("lv", guildLevel + 1);
  // Applies one column getter to both rows, putting 0 where a row is missing, so the getters
  // themselves can take a row for granted.
  auto line = [&](auto get) {
    return UpgradeLine{cur ? get(*cur) : 0, next ? get(*next) : 0};
  };
  v.members = line([](const AllianceLvModel& r) { return r.man_max(); });
  v.hallMasters = line([](const AllianceLvModel& r) { return r.tangzhu(); });
  v.elites = line([](const AllianceLvModel& r) { return r.jinyin(); });
  v.tasksPerBatch = line([](const AllianceLvModel& r) { return r.renwu_max(); });
  v.strongholds = line([](const AllianceLvModel& r) { return r.judian_max(); });
  // Only -1 is filtered out here. Another negative cost reaches the view, and upgradeCheck and
  // afterUpgrade each turn it away.
  if (cur && cur->lvup_cost() != -1) v.cost = cur->lvup_cost();
  v.lotteryLine = next && next->choujiang() != 0;
  return v;
}

UpgradeCheck upgradeCheck(const UpgradeView& view, int64_t funds) {
  // A negative cost other than -1 would raise the funds: treat it as a level that cannot be raised.
  if (!view.cost || *view.cost < 0) return UpgradeCheck::CannotRaise;
  // Funds equal to the cost are enough.
  return funds < *view.cost ? UpgradeCheck::FundsShort : UpgradeCheck::Send;
}

GuildAfterUpgrade afterUpgrade(const UpgradeView& view, int32_t level, int64_t funds) {
  // Repeats the cost guard of upgradeCheck, so a level that cannot be raised comes back unchanged.
  // The funds are not compared here: call this only after a Send, or they can drop below zero.
  if (!view.cost || *view.cost < 0) return {level, funds};
  return {level + 1, funds - *view.cost};
}

std::optional<AlliancePositionModel> rightsRow(const AlliancePositionModel_ArrayLib& posts, uint32_t post) {
  return posts.getItem("id", static_cast<int32_t>(post));
}

bool isLeader(uint32_t post) { return post == kPostVicePresident || post == kPostPresident; }

bool officerButtons(uint32_t ownPost) { return ownPost >= kPostElite; }

bool mayExpel(const std::optional<AlliancePositionModel>& ownRow, uint32_t targetPost) {
  // The row's id may be read because granted is false for an empty row and the && stops there.
  // Equal posts cannot expel each other.
  return granted(ownRow, PostRight::Expel) && static_cast<int64_t>(ownRow->id()) > static_cast<int64_t>(targetPost);
}

bool mayQuit(uint32_t ownPost) { return ownPost != kPostPresident; }

int32_t memberMax(const AllianceLvModel_ArrayLib& levels, uint32_t guildLevel) {
  auto row = levels.getItem("lv", static_cast<int32_t>(guildLevel));
  return row ? row->man_max() : 0;
}

std::string postNameId(const AlliancePositionModel_ArrayLib& posts, uint32_t post) {
  auto row = rightsRow(posts, post);
  return row ? std::to_string(row->zhiwei()) : std::string();
}

std::string bracketedName(std::string_view postName, std::string_view name) {
  if (postName.empty()) return std::string(name);
  return std::string("[").append(postName).append("]").append(name);
}

bool isDismissing(uint32_t dismissTime, int64_t period) { return static_cast<int64_t>(dismissTime) < period; }

CountDown countDown(uint32_t dismissTime, int64_t dismissPeriod, uint32_t goldCd, int64_t sendGoldCd) {
  CountDown c;
  const int64_t d = dismissPeriod - static_cast<int64_t>(dismissTime);
  const int64_t g = sendGoldCd - static_cast<int64_t>(goldCd);
  // A running dismissal hides the distribution's cool-down, even when both have time left.
  if (d > 0) {
    c.kind = CountDown::Kind::Dismissal;
    // Whole units only: 7500 s left give 2 hours and 5 minutes, and the last 59 s show as 0 and 0.
    c.hours = static_cast<int32_t>(d / 3600);
    c.minutes = static_cast<int32_t>((d % 3600) / 60);
  } else if (g > 0) {
    c.kind = CountDown::Kind::Distribution;
    // 90061 s left give 1 day, 1 hour and 1 minute; the odd second is dropped.
    c.days = static_cast<int32_t>(g / 86400);
    c.hours = static_cast<int32_t>((g % 86400) / 3600);
    c.minutes = static_cast<int32_t>((g % 3600) / 60);
  }
  return c;
}

bool distributionOpen(uint32_t goldCd, int64_t sendGoldCd) { return static_cast<int64_t>(goldCd) > sendGoldCd; }

DismissAction dismissAction(uint32_t dismissTime, int64_t period, uint32_t count) {
  // Tested before the member count, so a running dismissal can be cancelled however many members
  // there are.
  if (isDismissing(dismissTime, period)) return DismissAction::Cancel;
  return count > 1 ? DismissAction::TooManyMembers : DismissAction::Start;
}

uint32_t amountOf(std::string_view digits) {
  // Seven digits reach at most 9999999, so the sum below cannot overflow 32 bits. Leading zeros
  // count towards the seven.
  if (digits.empty() || digits.size() > 7) return 0;
  uint32_t v = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + static_cast<uint32_t>(c - '0');
  }
  return v;
}

int64_t remainingFunds(uint32_t gold, const PostAmounts& amounts, const PostCounts& holders) {
  int64_t left = gold;
  // Starts at 1 because code 0 is no post. Each product is widened first: 3000000000 for 2 holders
  // would not fit 32 bits. With 1000 in funds, 100 for each of 3 holders leaves 700.
  for (size_t p = 1; p < amounts.size(); ++p) left -= static_cast<int64_t>(amounts[p]) * holders[p];
  return left;
}

ShortNumber shortNumber(uint32_t n) {
  if (n < 100000) return {n, false};
  // The rest is cut, not rounded: 129999 gives 12 with the unit.
  return {n / 10000, true};
}

// 3600 s give 1, 3601 s give 2 and 0 s give 0. Adding the remainder's hour after the division
// avoids the wrap that adding 3599 first could cause near the top of uint32.
uint32_t applicationHours(uint32_t seconds) { return seconds / 3600 + (seconds % 3600 != 0 ? 1 : 0); }

}  // namespace model::progression
