/*
 * Answers the world-boss screen's questions from plain values and a time passed in, keeping no
 * state. bossCandidates joins the activity table with the server's list, chooseBossActivity picks
 * one entry by index, and bossPhase tells where that entry stands. Activity times are in seconds
 * while the clock is in milliseconds, so each comparison multiplies by 1000.
 */
#include "game/model/rules/WorldBossRules.h"

#include <algorithm>

namespace model::rules {
namespace {
constexpr double kRecentlyEndedMs = 3600000;
}  // namespace

std::optional<size_t> chooseBossActivity(const std::vector<BossActivity>& candidates, double nowMs) {
  for (size_t i = 0; i < candidates.size(); ++i)
    if (bossRunning(candidates[i], nowMs)) return i;
  std::optional<size_t> ended;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const double start = candidates[i].startSeconds * 1000, end = candidates[i].endSeconds * 1000;
    if (!(start < nowMs && end < nowMs && nowMs - end < kRecentlyEndedMs)) continue;
    // The strict comparison keeps the earlier candidate when two end together; the search for the
    // coming one below settles ties the same way.
    if (!ended || end > candidates[*ended].endSeconds * 1000) ended = i;
  }
  if (ended) return ended;
  std::optional<size_t> coming;
  for (size_t i = 0; i < candidates.size(); ++i) {
    const double start = candidates[i].startSeconds * 1000;
    if (!(start > nowMs)) continue;
    if (!coming || start < candidates[*coming].startSeconds * 1000) coming = i;
  }
  return coming;
}

BossPhase bossPhase(const BossActivity& activity, double nowMs) {
  if (nowMs >= activity.endSeconds * 1000) return BossPhase::Over;
  return nowMs > activity.startSeconds * 1000 ? BossPhase::Running : BossPhase::NotBegun;
}

std::vector<BossActivity> bossCandidates(const ActivityMessageModel_ArrayLib& table, const ActivityServerModel_ArrayLib& listed) {
  std::vector<BossActivity> out;
  for (const auto& row : table.getAll()) {
    if (row.play_id() != kBossPlayId) continue;
    // The table's chapter id is looked up as the server's activity id; a boss row the server did
    // not list is left out.
    if (auto a = listed.getItem("activityID", rt::Value(static_cast<double>(row.chapter_id()))))
      out.push_back({a->activityID(), a->activityStartTime(), a->activityEndTime()});
  }
  return out;
}

std::optional<BossPhase> knownBossPhase(const std::vector<BossActivity>& candidates, double nowMs) {
  if (candidates.empty()) return std::nullopt;
  const auto chosen = chooseBossActivity(candidates, nowMs);
  return chosen ? bossPhase(candidates[*chosen], nowMs) : BossPhase::Over;
}

// The upper bound is raised to 0 for a negative total, since clamp needs its bounds in order. Of
// 500, a current value of 700 gives 0 and one of -20 gives 500.
int64_t bossDamageDone(int64_t total, int64_t current) { return std::clamp<int64_t>(total - current, 0, std::max<int64_t>(0, total)); }

int64_t bossPercent(int64_t done, int64_t total) { return total <= 0 ? 0 : done * 100 / total; }

HpNumber bossHpNumber(int64_t n) {
  // Division drops the remainder: 250,000,000 is written with 2 and 123,456 with 12, while exactly
  // 100,000 is still written in full.
  if (n >= 100000000) return {"GWA00011", n / 100000000};
  if (n > 100000) return {"GWA00009", n / 10000};
  return {"GWA00002", n};
}

int64_t encourageStepPercent(const EncourageVars& vars) {
  return vars.percent && *vars.percent > 0 ? *vars.percent : kDefaultEncouragePercent;
}

EncourageStep encourageStep(const EncourageFacts& facts, const EncourageVars& vars) {
  EncourageStep step;
  // Set before any return, so each answer carries the bonus. At 20 percent a step, steps 0 to 4
  // are below 100, 5 to 7 take the big ingot offer and 8 reaches the cap of 160.
  step.bonus = static_cast<int64_t>(facts.steps) * encourageStepPercent(vars);
  if (!facts.running || !facts.bossAlive) {
    step.text = kTextNotNow;
    return step;
  }
  auto noMore = [&step] {
    step.offer = EncourageOffer::NoMore;
    step.text = "WBS00019";
    return step;
  };
  if (step.bonus >= kEncourageCapPercent) return noMore();
  if (step.bonus < 100) {
    if (!vars.honourCost) return noMore();
    // Ingots stand in only when honour is short; having exactly the cost still pays in honour. A
    // missing price ends in NoMore, so no step is offered at a price of 0 for want of a variable.
    if (facts.honour < *vars.honourCost) {
      if (!vars.goldCost) return noMore();
      step.offer = EncourageOffer::IngotsForHonour;
      step.text = "WBS00116";
      step.goods = kGoodsIngots;
      step.price = *vars.goldCost;
      return step;
    }
    step.offer = EncourageOffer::Honour;
    step.text = "WBS00015";
    step.goods = kGoodsHonour;
    step.price = *vars.honourCost;
    return step;
  }
  if (facts.vip < kEncourageBigVip || !vars.bigGoldCost) return noMore();
  step.offer = EncourageOffer::BigIngots;
  step.text = "WBS00016";
  step.goods = kGoodsIngots;
  step.price = *vars.bigGoldCost;
  return step;
}

}  // namespace model::rules
