/*
 * Orders the arena's two lists into one row sequence and computes the cool-down end from elapsed
 * time.
 */
#include "game/model/rules/ArenaRules.h"

#include <algorithm>

namespace model::rules {
namespace {

// Takes its list by value, so the caller's order stays; equal ranks keep their incoming order.
std::vector<InfoPlayerPVPModel> byRank(std::vector<InfoPlayerPVPModel> list) {
  std::erase_if(list, [](const InfoPlayerPVPModel& e) { return e.userID() == 0; });
  std::stable_sort(list.begin(), list.end(),
                   [](const InfoPlayerPVPModel& a, const InfoPlayerPVPModel& b) { return a.rank() < b.rank(); });
  return list;
}

}  // namespace

std::vector<ArenaRow> arenaRows(const std::vector<InfoPlayerPVPModel>& top,
                                const std::vector<InfoPlayerPVPModel>& fight, uint32_t selfId) {
  std::vector<ArenaRow> rows;
  for (const auto& e : byRank(top)) rows.push_back({kArenaTop, e.userID()});
  for (const auto& e : byRank(fight)) rows.push_back({e.userID() == selfId ? kArenaSelf : kArenaFight, e.userID()});
  return rows;
}

// With nowMs 100000, 30 seconds elapsed and a length of 50, the end is 100000 - 30000 + 50000 =
// 120000.
double arenaCoolDownEnd(double nowMs, double elapsedSeconds, std::optional<int64_t> coolDownSeconds) {
  if (!coolDownSeconds) return 0;
  return nowMs - elapsedSeconds * 1000 + static_cast<double>(*coolDownSeconds) * 1000;
}

}  // namespace model::rules
