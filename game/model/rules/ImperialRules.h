#pragma once
// The imperial exam: the client variables with their defaults, whether an attempt may start and how, the
// prize of an attempt, the durations and the elapsed clock as language ids with their values, where the
// right answer stands, the sure answer's affordability, and what a settled attempt costs. Pure rules; the
// lobby and the quiz draw what these answer.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/rules/progression/ClientVarKeys.h"

namespace model::rules {

struct ExamVars {
  int64_t freeTries = progression::vars::kImperialFree.missing;
  int64_t paidTries = progression::vars::kImperialRmb.missing;
  int64_t fee = progression::vars::kImperialRmbNum.missing;
  int64_t paidVip = progression::vars::kImperialRmbVipLevel.missing;
  int64_t prizeId = progression::vars::kImperialPrizeId.missing;
  int64_t timeLimit = progression::vars::kImperialTime.missing;
  int64_t questions = progression::vars::kImperialMaxTitles.missing;
  int64_t surePrice = progression::vars::kImperialRmbAnswer.missing;
};
// The variables by name through `lookUp`; a missing one keeps its default.
ExamVars examVars(const std::function<std::optional<int64_t>(std::string_view)>& lookUp);

// The attempts of the day as the lobby judges them.
enum class ExamStart { Free, Paid, PaidShort, None };
ExamStart examStart(uint32_t freeUsed, uint32_t paidUsed, int64_t vip, double ingots, const ExamVars& vars);
// The way an attempt is sent with: 0 free, 1 paid.
inline uint32_t examWay(ExamStart start) { return start == ExamStart::Free ? 0 : 1; }

// The attempt counts the lobby shows before the day's data has come: every try taken, so nothing starts on
// a guess. They stay with the lobby, never in the shared model.
inline constexpr uint32_t kUnknownFreeUsed = 1, kUnknownPaidUsed = 3;

// What the lobby does with the day's data: draw, give up an attempt older than the limit, or resume it.
enum class ExamData { Draw, Abandon, Resume };
ExamData examData(uint32_t answersInProgress, double seconds, const ExamVars& vars);

// The prize of one attempt: the silver and honour of the prize packs, times the questions.
struct PackItem {
  uint32_t type = 0;
  int64_t value = 0;
};
struct ExamPrize {
  int64_t silver = 0, honour = 0;
  bool operator==(const ExamPrize&) const = default;
};
ExamPrize examPrize(const std::vector<PackItem>& packItems, const ExamVars& vars);

// A language id with its values.
struct TextFill {
  std::string_view text;
  std::vector<int64_t> values;
  bool operator==(const TextFill&) const = default;
};
// The quiz's elapsed clock: seconds, minutes and seconds, or hours, minutes and seconds.
TextFill elapsedClock(int64_t seconds);
// A duration as numbers and units: "GWA00012" hours, "GWA00013" minutes, "GWA00014" seconds.
struct DurationPart {
  int64_t number = 0;
  std::string_view unit;
  bool operator==(const DurationPart&) const = default;
};
std::vector<DurationPart> durationParts(int64_t seconds);

// Where the answers stand for one uniform draw r in [0, 1): 0 the right answer, 1 the first wrong, 2 the
// second wrong; the right answer stands first a fifth of the time, the second wrong always above the first.
std::array<uint32_t, 3> answerOrder(double r);

// The ingots a sure answer must leave covered: the fee of a paid attempt and the sure answers bought.
int64_t committedIngots(bool paid, uint32_t sureBought, const ExamVars& vars);
bool sureAnswerAffordable(bool paid, uint32_t sureBought, double ingots, const ExamVars& vars);
// What the settle takes from the ingots: the fee of a paid attempt and the sure answers.
int64_t settledCharge(bool paid, uint32_t sureBought, const ExamVars& vars);

// The most questions one attempt can send: the answer count travels as one byte, two values a question.
inline constexpr size_t kMaxExamQuestions = 127;

}  // namespace model::rules
