#pragma once
// Gift packs and what the reward screens make of them, draw reports, share entries, notices due and
// arena group names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

// The lines of the packs, in the packs' order and table order within each.
std::vector<LiBaoModel> packLines(const LiBaoModel_ArrayLib& libao, const std::vector<int32_t>& giftIds);

// How the gift text shows a line: a card or item by name with "*" and the amount, a labelled amount, or
// nothing.
enum class GiftLineKind { Named, Amount, Hidden };
GiftLineKind giftLineKind(int32_t awardType);

// The lines the sect and guild task window lists: no materials; a guild task also leaves out prestige,
// honour, guild funds, guild contribution, power and cards.
std::vector<LiBaoModel> taskRewardLines(const std::vector<LiBaoModel>& lines, bool guildTask);
// A sect-task claim is refused while the player holds more than 234 power and a line gives 6 or more power.
bool sectClaimBlockedByPower(const std::vector<LiBaoModel>& lines, int64_t power);

// The exam lobby's silver and honour: the packs' sums times the questions of one exam.
struct ExamReward {
  int64_t silver = 0;
  int64_t honour = 0;
};
ExamReward examReward(const std::vector<LiBaoModel>& lines, int64_t questionsPerExam);

// The reported action of a draw: 51 for a kind of `bigtype` 1, 52 for 2, none otherwise.
std::optional<int32_t> drawReportCode(const LotteryTypeModel& draw);

// Share entries of the activities panel, in table order.
struct ShareEntry {
  int32_t taskId = 0;
  const char* button = "";  // "GVPBT0003" before the first share, "GVPBT0004" after
};
std::vector<ShareEntry> shareEntries(const Fenxiangneirong_ArrayLib& table, bool sharedBefore);
// Whether the activities button counts a pending share: the adapter answered, the table has a row and the
// share quest (999) is open or completable.
bool sharePending(const Fenxiangneirong_ArrayLib& table, bool adapterAnswered, int32_t shareQuestState);
// What a finished share leads to: the completion request for the row's quest the first time, a toast after.
enum class AfterShare { SendCompletion, Toast };
inline AfterShare afterShare(bool sharedBefore) { return sharedBefore ? AfterShare::Toast : AfterShare::SendCompletion; }

// The notices to schedule at a level, in table order: those whose `lv` the level has reached.
std::vector<TongzhitishiModel> dueNotices(const TongzhitishiModel_ArrayLib& table, int32_t level);

// The name of an arena group named by decimal text in a roll notice; empty when no row matches.
std::string groupNameByText(const PVPGroupModel_ArrayLib& groups, const std::string& groupText);
// The table rank of a rank shown counting from 1.
inline int32_t tableRank(int32_t shownRank) { return shownRank - 1; }

}  // namespace model::progression
