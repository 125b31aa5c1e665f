#pragma once
// Quest conditions: which rows are a quest's open and completion conditions, and whether a state-based
// condition holds for the player. Reported actions (43 to 53, 57 to 60, 161, 162) and the month-card
// quest (74) are marked by their reporters, not evaluated here.

#include <cstdint>
#include <ctime>
#include <functional>
#include <vector>

#include "game/model/read/ReadModel.h"

namespace model::read8 {

enum class ConditionRole { Open, Completion };

// What the evaluation needs of the player; a missing callback answers no.
struct PlayerFacts {
  int64_t silver = 0, premium = 0, prestige = 0, honour = 0, friendship = 0, power = 0, energy = 0, exp = 0;
  int64_t level = 0, boughtPremium = 0, loginDays = 0, loginStreak = 0, friends = 0;
  std::function<int64_t(int32_t planId)> firstCardLevel;   // -1 when no such card
  std::function<int64_t(int32_t planId)> firstStackCount;  // -1 when no such stack
  std::function<int64_t(int32_t stageId)> stageRating;     // 0 when not cleared
  std::function<int32_t(int32_t questId)> questState;      // 3: claimed
};

std::vector<QuestConditionModel> openConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId);
std::vector<QuestConditionModel> completionConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId);
std::vector<QuestConditionModel> sectTaskConditions(const QuestConditionModel_ArrayLib& table, int32_t taskId);

// Whether the condition holds in that role; `now` is for the time window (code 31, local time).
bool conditionHolds(const QuestConditionModel& c, ConditionRole role, const PlayerFacts& p, std::time_t now);
// All conditions hold (an empty list holds).
bool allHold(const std::vector<QuestConditionModel>& conditions, ConditionRole role, const PlayerFacts& p,
             std::time_t now);
// The claim price of a paid quest: the sum of min over its completion rows with code 10.
int64_t paidQuestPrice(const QuestConditionModel_ArrayLib& table, int32_t taskId);

}  // namespace model::read8
