#include "game/model/rules/progression/PackRules.h"

#include <charconv>

namespace model::progression {

std::vector<LiBaoModel> packLines(const LiBaoModel_ArrayLib& libao, const std::vector<int32_t>& giftIds) {
  std::vector<LiBaoModel> out;
  for (int32_t id : giftIds)
    for (auto& line : libao.getList("gift_id", id)) out.push_back(line);
  return out;
}

GiftLineKind giftLineKind(int32_t awardType) {
  switch (awardType) {
    case 1: case 2: case 3: case 7: case 8: return GiftLineKind::Named;
    case 4: case 10: case 11: case 12: case 14: case 15: case 16: case 17: return GiftLineKind::Amount;
    default: return GiftLineKind::Hidden;
  }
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
  if (power <= 234) return false;
  for (const auto& line : lines)
    if (line.award_type() == 15 && line.award_value() >= 6) return true;
  return false;
}

ExamReward examReward(const std::vector<LiBaoModel>& lines, int64_t questionsPerExam) {
  ExamReward r;
  for (const auto& line : lines) {
    if (line.award_type() == 4) r.silver += line.award_value();
    if (line.award_type() == 12) r.honour += line.award_value();
  }
  r.silver *= questionsPerExam;
  r.honour *= questionsPerExam;
  return r;
}

std::optional<int32_t> drawReportCode(const LotteryTypeModel& draw) {
  if (draw.bigtype() == 1) return 51;
  if (draw.bigtype() == 2) return 52;
  return std::nullopt;
}

std::vector<ShareEntry> shareEntries(const Fenxiangneirong_ArrayLib& table, bool sharedBefore) {
  std::vector<ShareEntry> out;
  for (const auto& row : table.getAll()) out.push_back({row.task_id(), sharedBefore ? "GVPBT0004" : "GVPBT0003"});
  return out;
}

bool sharePending(const Fenxiangneirong_ArrayLib& table, bool adapterAnswered, int32_t shareQuestState) {
  return adapterAnswered && !table.getAll().empty() && (shareQuestState == 1 || shareQuestState == 2);
}

std::vector<TongzhitishiModel> dueNotices(const TongzhitishiModel_ArrayLib& table, int32_t level) {
  std::vector<TongzhitishiModel> out;
  for (const auto& row : table.getAll())
    if (row.lv() <= level) out.push_back(row);
  return out;
}

std::string groupNameByText(const PVPGroupModel_ArrayLib& groups, const std::string& groupText) {
  int32_t id = 0;
  const char* end = groupText.data() + groupText.size();
  auto [p, ec] = std::from_chars(groupText.data(), end, id);
  // Only a whole decimal number names a group; anything else matches no row.
  if (groupText.empty() || ec != std::errc() || p != end) return {};
  auto row = groups.getItem("group_id", id);
  return row ? std::string(row->group_name()) : std::string();
}

}  // namespace model::progression
