/*
 * Turns numbers the caller passes in into exam decisions, and keeps no state between calls. A
 * caller first builds an ExamVars through examVars and hands it to the start, data, prize and cost
 * rules, so one set of settings governs the attempt. The clock and duration functions return
 * language ids with values and build no text themselves.
 */
#include "game/model/rules/ImperialRules.h"

#include <string>

namespace model::rules {

ExamVars examVars(const std::function<std::optional<int64_t>(std::string_view)>& lookUp) {
  ExamVars v;
  namespace vars = progression::vars;
  const std::pair<std::string_view, int64_t*> names[] = {
      {vars::kImperialFree, &v.freeTries},         {vars::kImperialRmb, &v.paidTries},
      {vars::kImperialRmbNum, &v.fee},             {vars::kImperialRmbVipLevel, &v.paidVip},
      {vars::kImperialPrizeId, &v.prizeId},        {vars::kImperialTime, &v.timeLimit},
      {vars::kImperialMaxTitles, &v.questions},    {vars::kImperialRmbAnswer, &v.surePrice}};
  // Each slot points into v, so a found value overwrites the default in place. An empty `lookUp`
  // counts as finding nothing.
  for (const auto& [name, slot] : names)
    if (auto value = lookUp ? lookUp(name) : std::nullopt) *slot = *value;
  return v;
}

ExamStart examStart(uint32_t freeUsed, uint32_t paidUsed, int64_t vip, double ingots, const ExamVars& vars) {
  if (static_cast<int64_t>(freeUsed) < vars.freeTries) return ExamStart::Free;
  // VIP level and tries left are tested before the money, so PaidShort means that ingots are the
  // sole obstacle.
  if (vip >= vars.paidVip && static_cast<int64_t>(paidUsed) < vars.paidTries)
    return ingots >= static_cast<double>(vars.fee) ? ExamStart::Paid : ExamStart::PaidShort;
  return ExamStart::None;
}

ExamData examData(uint32_t answersInProgress, double seconds, const ExamVars& vars) {
  if (answersInProgress == 0) return ExamData::Draw;
  // The comparison is strict: an attempt exactly at the limit still resumes.
  return seconds > static_cast<double>(vars.timeLimit) ? ExamData::Abandon : ExamData::Resume;
}

ExamPrize examPrize(const std::vector<PackItem>& packItems, const ExamVars& vars) {
  constexpr uint32_t kSilver = 4, kHonour = 12;
  ExamPrize p;
  for (const auto& item : packItems) {
    if (item.type == kSilver) p.silver += item.value;
    else if (item.type == kHonour) p.honour += item.value;
  }
  // Packs are summed before multiplying: silver packs of 100 and 50 with 10 questions give 1500.
  p.silver *= vars.questions;
  p.honour *= vars.questions;
  return p;
}

TextFill elapsedClock(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds < 60) return {"GGI70011", {seconds}};
  if (seconds < 3600) return {"GGI70012", {seconds / 60, seconds % 60}};
  // 3725 seconds gives 1, 2 and 5: the remainder after the hours, 125, holds 2 minutes and 5
  // seconds.
  return {"GGI70013", {seconds / 3600, seconds % 3600 / 60, seconds % 60}};
}

std::vector<DurationPart> durationParts(int64_t t) {
  if (t < 0) t = 0;
  if (t < 60) return {{t, "GWA00014"}};
  // Zero parts are kept, so 120 seconds gives 2 minutes and 0 seconds.
  if (t < 3600) return {{t / 60, "GWA00013"}, {t % 60, "GWA00014"}};
  return {{t / 3600, "GWA00012"}, {t % 3600 / 60, "GWA00013"}, {t % 60, "GWA00014"}};
}

std::array<uint32_t, 3> answerOrder(double r) {
  if (r < 0.2) return {0, 2, 1};
  if (r < 0.6) return {2, 0, 1};
  return {2, 1, 0};
}

int64_t committedIngots(bool paid, uint32_t sureBought, const ExamVars& vars) {
  return (paid ? vars.fee : 0) + static_cast<int64_t>(sureBought) * vars.surePrice;
}

bool sureAnswerAffordable(bool paid, uint32_t sureBought, double ingots, const ExamVars& vars) {
  // Counts one more sure answer on top of what is committed. With a fee of 50, a price of 10 and
  // two bought, 70 is committed and 80 ingots are needed; exactly 80 is enough.
  return static_cast<double>(committedIngots(paid, sureBought, vars) + vars.surePrice) <= ingots;
}

int64_t settledCharge(bool paid, uint32_t sureBought, const ExamVars& vars) { return committedIngots(paid, sureBought, vars); }

}  // namespace model::rules
