// The imperial exam's rules as tables: the start decision, what the day's data leads to, the prize, the
// durations and the elapsed clock, where the right answer stands, and the sure answer's ingots.

#include "game/model/rules/ImperialRules.h"

#include <gtest/gtest.h>

#include <map>

namespace model::rules {
namespace {

// Default-built, it carries the values the cases below count with: 12 questions, a fee of 100, 5
// ingots for a sure answer, a limit of 7200 seconds and VIP 3 for paid tries.
const ExamVars kDefaults;

TEST(ImperialRules, VariablesFallBackToTheirDefaults) {
  // Both values differ from their defaults of 12 and 5, so a lookup that was ignored would show
  // up. The other variables are absent and must fall back.
  const std::map<std::string_view, int64_t> set = {{"ImperialMaxTitles", 10}, {"ImperialRmbAnswer", 7}};
  // The rules read variables through a function, and nullopt from it means "not set".
  const auto vars = examVars([&set](std::string_view n) -> std::optional<int64_t> {
    auto it = set.find(n);
    return it == set.end() ? std::nullopt : std::optional<int64_t>(it->second);
  });
  EXPECT_EQ(vars.questions, 10);
  EXPECT_EQ(vars.surePrice, 7);
  EXPECT_EQ(vars.fee, 100);
  EXPECT_EQ(vars.timeLimit, 7200);
  EXPECT_EQ(vars.paidVip, 3);
}

TEST(ImperialRules, TheStartDecision) {
  struct Case {
    const char* name;
    uint32_t freeUsed, paidUsed;
    int64_t vip;
    double ingots;
    ExamStart start;
  } cases[] = {
      {"free try left", 0, 0, 0, 0, ExamStart::Free},
      {"paid, affordable", 1, 0, 3, 100, ExamStart::Paid},
      {"paid, one ingot short", 1, 0, 3, 99, ExamStart::PaidShort},
      {"VIP too low", 1, 0, 2, 1000, ExamStart::None},
      {"paid tries used", 1, 2, 9, 1000, ExamStart::None},
      {"the counts shown before the day's data", kUnknownFreeUsed, kUnknownPaidUsed, 9, 1000, ExamStart::None},
  };
  // A free try wins without regard to VIP or ingots. A paid one needs a try left, VIP 3 and 100
  // ingots; only when the ingots alone are lacking is the answer PaidShort, otherwise None.
  for (const auto& c : cases) EXPECT_EQ(examStart(c.freeUsed, c.paidUsed, c.vip, c.ingots, kDefaults), c.start) << c.name;
  EXPECT_EQ(examWay(ExamStart::Free), 0u);
  EXPECT_EQ(examWay(ExamStart::Paid), 1u);
}

TEST(ImperialRules, TheDaysDataDrawsResumesOrAbandons) {
  // With no questions in progress there is no attempt to resume, so the age of 99999 seconds does
  // not matter.
  EXPECT_EQ(examData(0, 99999, kDefaults), ExamData::Draw);
  EXPECT_EQ(examData(12, 7200, kDefaults), ExamData::Resume);  // equal is not older
  EXPECT_EQ(examData(12, 7201, kDefaults), ExamData::Abandon);
}

// The prize is the sum over the packs times the 12 questions: (50 + 50) × 12 = 1200 silver and (10
// + 10) × 12 = 240 honour.
TEST(ImperialRules, PrizeDurationsAndClock) {
  // Two prize packs of 50 silver and 10 honour each; other goods are not counted.
  EXPECT_EQ(examPrize({{4, 50}, {12, 10}, {4, 50}, {12, 10}, {3, 999}}, kDefaults), (ExamPrize{1200, 240}));

  EXPECT_EQ(durationParts(59), (std::vector<DurationPart>{{59, "GWA00014"}}));
  // A part of zero is kept once a larger unit is present: 60 seconds give one minute and 0
  // seconds.
  EXPECT_EQ(durationParts(60), (std::vector<DurationPart>{{1, "GWA00013"}, {0, "GWA00014"}}));
  EXPECT_EQ(durationParts(3661), (std::vector<DurationPart>{{1, "GWA00012"}, {1, "GWA00013"}, {1, "GWA00014"}}));

  // The clock picks one whole text by its number of units, where durationParts gives a text for
  // each unit. 3661 = 3600 + 60 + 1 fills three places.
  EXPECT_EQ(elapsedClock(59), (TextFill{"GGI70011", {59}}));
  EXPECT_EQ(elapsedClock(60), (TextFill{"GGI70012", {1, 0}}));
  EXPECT_EQ(elapsedClock(3599), (TextFill{"GGI70012", {59, 59}}));
  EXPECT_EQ(elapsedClock(3661), (TextFill{"GGI70013", {1, 1, 1}}));
}

TEST(ImperialRules, TheRightAnswerStandsFirstAFifthOfTheTimeAndTheSecondWrongAboveTheFirst) {
  const std::pair<double, std::array<uint32_t, 3>> cases[] = {
      {0.0, {0, 2, 1}}, {0.199, {0, 2, 1}}, {0.2, {2, 0, 1}}, {0.599, {2, 0, 1}}, {0.6, {2, 1, 0}}, {0.999, {2, 1, 0}}};
  // Entry 0 is the right answer. A draw below 0.2 puts it first, one from 0.2 up to 0.6 second,
  // and one from 0.6 last; each boundary belongs to the later place.
  for (const auto& [r, order] : cases) EXPECT_EQ(answerOrder(r), order) << r;
  int first = 0;
  const int draws = 10000;
  // Evenly spaced midpoints instead of random draws, so the result is the same on each run: i from
  // 0 to 1999 falls below 0.2, which makes 2000 of 10000.
  for (int i = 0; i < draws; ++i) {
    const auto order = answerOrder((i + 0.5) / draws);
    if (order[0] == 0) ++first;
    // The second wrong answer (2) always stands above the first (1).
    const auto pos = [&order](uint32_t a) { return std::find(order.begin(), order.end(), a) - order.begin(); };
    EXPECT_LT(pos(2), pos(1));
  }
  EXPECT_NEAR(first / double(draws), 0.2, 0.01);
}

TEST(ImperialRules, SureAnswersMustLeaveTheCommittedIngotsCovered) {
  struct Case {
    const char* name;
    bool paid;
    uint32_t bought;
    double ingots;
    bool ok;
    int64_t committed;
  } cases[] = {
      {"paid, 104 ingots: refused, 100 committed", true, 0, 104, false, 100},
      {"paid, 105 ingots: taken", true, 0, 105, true, 100},
      {"paid, 105 ingots, one bought: refused, 105 committed", true, 1, 105, false, 105},
      {"free, 9 ingots: the first taken", false, 0, 9, true, 0},
      {"free, 9 ingots, one bought: refused", false, 1, 9, false, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The ingots must cover what is committed plus 5 more. Paid with one bought: 105 + 5 = 110 is
    // over 105, so refused. Free with one bought: 5 + 5 = 10 is over 9, so refused.
    EXPECT_EQ(sureAnswerAffordable(c.paid, c.bought, c.ingots, kDefaults), c.ok);
    EXPECT_EQ(committedIngots(c.paid, c.bought, kDefaults), c.committed);
  }
  // The fee and two sure answers: 100 + 2 × 5. A free attempt without sure answers costs nothing.
  EXPECT_EQ(settledCharge(true, 2, kDefaults), 110);
  EXPECT_EQ(settledCharge(false, 0, kDefaults), 0);
}

}  // namespace
}  // namespace model::rules
