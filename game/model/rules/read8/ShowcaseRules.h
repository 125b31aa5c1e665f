#pragma once
// Daily showcase, tutorial texts, share texts and quiz questions.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::read8 {

// The daily strip: the first row whose `day` is at least the login days, and its group's rows; none when
// no row qualifies or the group has fewer than seven rows. Only the first seven are labelled.
struct DailyStrip {
  MeiRiZhanShiModel current;
  std::vector<MeiRiZhanShiModel> group;
};
std::optional<DailyStrip> dailyStrip(const MeiRiZhanShiModel_ArrayLib& table, int32_t loginDays);

// A tutorial step's text row; none for a flow or step of 0 or less.
std::optional<GongNengTishiModel> tutorialStep(const GongNengTishiModel_ArrayLib& table, int32_t flow, int32_t step);

// The quiz question of a task (its `answer_type`), or none when the task is no quiz or the bank lacks it.
std::optional<SectTitlesModel> taskQuestion(const SectTitlesModel_ArrayLib& bank, const QuestInfoModel& task);
// The three answer ids in the order shown, by a random number r in [0, 1).
std::array<int32_t, 3> sectAnswerOrder(const SectTitlesModel& q, double r);
std::array<int32_t, 3> examAnswerOrder(const SectTitlesModel& q, double r);
// The exam's questions; none unless exactly `length` of the ids have rows.
std::optional<std::vector<SectTitlesModel>> examQuestions(const SectTitlesModel_ArrayLib& bank,
                                                          const std::vector<int32_t>& ids, int64_t length);

}  // namespace model::read8
