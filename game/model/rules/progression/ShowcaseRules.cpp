/*
 * Picks the rows behind the daily strip, the tutorial steps and the quizzes, and shapes a strip
 * into what the week view shows. dailyStrip runs first and its result goes to weekStrip, which
 * finds the marker by looking for the current row's day in the group. The random number for the
 * answer orders comes from the caller, so equal input gives an equal order.
 */
#include "game/model/rules/progression/ShowcaseRules.h"

namespace model::progression {

std::optional<DailyStrip> dailyStrip(const MeiRiZhanShiModel_ArrayLib& table, int32_t loginDays) {
  for (const auto& row : table.getAll()) {
    if (row.day() < loginDays) continue;
    auto group = table.getList("group", row.group());
    // A group that is too short ends the search; later rows are not tried.
    if (group.size() < 7) return std::nullopt;
    return DailyStrip{row, std::move(group)};
  }
  return std::nullopt;
}

std::optional<GongNengTishiModel> tutorialStep(const GongNengTishiModel_ArrayLib& table, int32_t flow, int32_t step) {
  if (flow <= 0 || step <= 0) return std::nullopt;
  return table.getItemArr({"function_id", "order_id"}, {rt::Value(flow), rt::Value(step)}, {"==", "=="},
                          {true, true});
}

WeekStripView weekStrip(const DailyStrip& strip, int32_t loginDays) {
  WeekStripView v;
  const auto& g = strip.group;
  for (size_t i = 0; i < g.size() && i < 7; ++i) v.labels.push_back(g[i].day());
  if (!g.empty()) {
    v.firstDay = g.front().day();
    v.lastDay = g.back().day();
  }
  int32_t index = 0;
  for (size_t i = 0; i < g.size(); ++i)
    if (g[i].day() == strip.current.day()) {
      index = static_cast<int32_t>(i);
      break;
    }
  // With group days 1, 3, 5 and so on and 4 login days, the current row is day 5 at index 2, and
  // the marker goes back to 1, the last day reached.
  if (strip.current.day() > loginDays && index > 0) --index;  // the marker never leaves the strip
  v.marker = index;
  if (strip.current.day() == loginDays) v.description = strip.current.show_des();
  for (const auto& row : g)
    if (row.special_show() == 1) v.special.push_back(row);
  return v;
}

std::optional<std::string> tutorialVoice(const GongNengTishiModel& step, double volume) {
  const std::string dub = step.dub();
  // Written as a negation so that a volume that is not a number also gives no clip.
  if (dub.empty() || dub == "0" || !(volume > 0)) return std::nullopt;
  return "assets/sound/" + dub;
}

std::optional<SectTitlesModel> taskQuestion(const SectTitlesModel_ArrayLib& bank, const QuestInfoModel& task) {
  if (task.answer_type() <= 0) return std::nullopt;
  return bank.getItem("question_id", task.answer_type());
}

std::array<int32_t, 3> sectAnswerOrder(const SectTitlesModel& q, double r) {
  const int32_t right = q.answer_right(), w1 = q.answer_wrong1(), w2 = q.answer_wrong2();
  // The right answer comes first for r up to 0.2, second up to 0.6 and last above that.
  // examAnswerOrder puts the exact bounds in the next case and swaps the wrong answers in its last
  // two orders.
  if (r <= 0.2) return {right, w2, w1};
  if (r <= 0.6) return {w1, right, w2};
  return {w1, w2, right};
}

std::array<int32_t, 3> examAnswerOrder(const SectTitlesModel& q, double r) {
  const int32_t right = q.answer_right(), w1 = q.answer_wrong1(), w2 = q.answer_wrong2();
  if (r < 0.2) return {right, w2, w1};
  if (r < 0.6) return {w2, right, w1};
  return {w2, w1, right};
}

std::optional<std::vector<SectTitlesModel>> examQuestions(const SectTitlesModel_ArrayLib& bank,
                                                          const std::vector<int32_t>& ids, int64_t length) {
  std::vector<SectTitlesModel> out;
  // A repeated id is added each time, so it counts towards `length` each time.
  for (int32_t id : ids)
    if (auto q = bank.getItem("question_id", id)) out.push_back(*q);
  if (static_cast<int64_t>(out.size()) != length) return std::nullopt;
  return out;
}

}  // namespace model::progression
