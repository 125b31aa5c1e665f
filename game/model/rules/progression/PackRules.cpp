/*
 * Turns gift pack ids into award lines and judges such lines for the task window and the sect
 * claim; the answers depend on the arguments alone.
 */
#include "game/model/rules/progression/PackRules.h"

#include <charconv>

namespace model::progression {

// A pack id given twice yields its lines twice.
std::vector<LiBaoModel> packLines(const LiBaoModel_ArrayLib& libao, const std::vector<int32_t>& giftIds) {
  std::vector<LiBaoModel> out;
  for (int32_t id : giftIds)
    for (auto& line : libao.getList("gift_id", id)) out.push_back(line);
  return out;
}

std::vector<LiBaoModel> taskRewardLines(const std::vector<LiBaoModel>& lines, bool guildTask) {
  std::vector<LiBaoModel> out;
  for (const auto& line : lines) {
    const int32_t t = line.award_type();
    if (t == 3) continue;
    if (guildTask && (t == 11 || t == 12 || t == 13 || t == 25 || t == 15 || t == 1)) continue;
    out.push_back(line);
  }
  return out;
}

bool sectClaimBlockedByPower(const std::vector<LiBaoModel>& lines, int64_t power) {
  // Exactly 234 power still claims; 235 is refused as soon as one line gives 6.
  if (power <= 234) return false;
  for (const auto& line : lines)
    if (line.award_type() == 15 && line.award_value() >= 6) return true;
  return false;
}

}  // namespace model::progression
