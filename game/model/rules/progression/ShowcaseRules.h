#pragma once
// Daily showcase, tutorial texts, share texts and quiz questions.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::progression {

// The daily strip: the first row whose `day` is at least the login days, and its group's rows; none when
// no row qualifies or the group has fewer than seven rows. Only the first seven are labelled.
struct DailyStrip {
  MeiRiZhanShiModel current;
  std::vector<MeiRiZhanShiModel> group;
};
std::optional<DailyStrip> dailyStrip(const MeiRiZhanShiModel_ArrayLib& table, int32_t loginDays);

// What the week strip shows of a daily strip.
struct WeekStripView {
  std::vector<int32_t> labels;  // `day` of the group's first seven rows
  int32_t firstDay = 0, lastDay = 0;  // progress runs from the first row's day to the last row's
  int32_t marker = 0;  // index of the current row, one earlier when its day lies beyond the login days
  std::optional<int32_t> description;  // `show_des` when the current day is the login day
  std::vector<MeiRiZhanShiModel> special;  // rows with `special_show` 1, in group order
};
WeekStripView weekStrip(const DailyStrip& strip, int32_t loginDays);
// The claim button shows while the current row's quest is in the task list and not yet claimed.
inline bool weekClaimShown(bool inTaskList, int32_t taskState) { return inTaskList && taskState != 3; }

// A tutorial step's text row; none for a flow or step of 0 or less.
std::optional<GongNengTishiModel> tutorialStep(const GongNengTishiModel_ArrayLib& table, int32_t flow, int32_t step);

// The voice clip of a tutorial step: "assets/sound/" + dub, none for "" or "0" or while the volume is 0.
std::optional<std::string> tutorialVoice(const GongNengTishiModel& step, double volume);

// The quiz question of a task (its `answer_type`), or none when the task is no quiz or the bank lacks it.
std::optional<SectTitlesModel> taskQuestion(const SectTitlesModel_ArrayLib& bank, const QuestInfoModel& task);
// The three answer ids in the order shown, by a random number r in [0, 1).
std::array<int32_t, 3> sectAnswerOrder(const SectTitlesModel& q, double r);
std::array<int32_t, 3> examAnswerOrder(const SectTitlesModel& q, double r);
// The exam's questions; none unless exactly `length` of the ids have rows.
std::optional<std::vector<SectTitlesModel>> examQuestions(const SectTitlesModel_ArrayLib& bank,
                                                          const std::vector<int32_t>& ids, int64_t length);

}  // namespace model::progression
