// The own guild's rules as tables: rights 0, 1 and other values, seniority, quotas and post counts, post
// names, dismissal and the count-down line, the fund distribution's remaining funds, the short numbers and
// the application ages.

#include <gtest/gtest.h>

#include <vector>

#include "game/model/info_guild.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildRules.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model {
namespace {

using model::test::rows;
using O = rt::Object;
namespace pg = progression;

// The tables are sparse on purpose. Only posts 7, 6 and 3 and level 2 have rows, so asking for
// post 5 or level 9 tests the missing row, and cells left out of a row test the missing value.
ReadModel tables() {
  auto tree = O::create();
  tree->set("bangpaizhiwei",
            rt::Value(rows({O::create({{"id", 7}, {"zhiwei", 31007}, {"tiren", 1}, {"jiaren", 1}, {"gonggao", 1}}),
                            O::create({{"id", 6}, {"zhiwei", 31006}, {"tiren", 1}, {"gonggao", 2}}),
                            O::create({{"id", 3}, {"zhiwei", 31003}, {"tiren", 0}, {"mrenwu", 2}})})));
  tree->set("bangpaidengji", rt::Value(rows({O::create({{"lv", 2}, {"man_max", 20}, {"fubangzhu", 1}, {"jinyin", 2},
                                                        {"jianxi", 9}, {"bangzhu", 1}})})));
  return ReadModel(tree);
}

// The same cell value can give opposite answers: 2 refuses the announcement to post 6 but allows
// post 3 to buy tasks.
TEST(GuildAdminRulesTest, RightsAreGrantedOnlyByARowHoldingOne) {
  const auto read = tables();
  using R = pg::PostRight;
  struct Case {
    uint32_t post;
    R right;
    bool granted;
  } cases[] = {
      {7, R::Expel, true},          {7, R::Applications, true}, {6, R::Expel, true},
      {6, R::Announcement, false},  // a value other than 0 or 1 refuses
      {3, R::Expel, false},         {3, R::BuyTasks, true},     // the task purchase is refused only at 0
      {5, R::Expel, false},         {0, R::Announcement, false},  // no row: nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(pg::granted(pg::rightsRow(read.bangpaizhiwei(), c.post), c.right), c.granted) << "post " << c.post;
}

// Expulsion needs both the right in the own row and a target of lower post. Post 6 may expel 5; it
// fails against 6 for want of seniority, while 3 against 1 fails on its right and 5 against 1 for
// want of a row.
TEST(GuildAdminRulesTest, SeniorityLeadersAndQuitting) {
  const auto read = tables();
  struct Case {
    uint32_t own, target;
    bool expel;
  } expels[] = {{7, 6, true}, {6, 7, false}, {6, 6, false}, {6, 5, true}, {3, 1, false}, {5, 1, false}};
  for (const auto& c : expels)
    EXPECT_EQ(pg::mayExpel(pg::rightsRow(read.bangpaizhiwei(), c.own), c.target), c.expel) << c.own << " on " << c.target;
  // The loop runs through codes 0 to 7, so both sides of each threshold are checked: leaders from
  // 6, officer buttons from 3, and quitting for all but 7.
  for (uint32_t p = 0; p <= 7; ++p) {
    EXPECT_EQ(pg::isLeader(p), p >= 6) << p;
    EXPECT_EQ(pg::officerButtons(p), p >= 3) << p;
    EXPECT_EQ(pg::mayQuit(p), p != 7) << p;
  }
}

TEST(GuildAdminRulesTest, CountsNamesAndTheMemberMaximum) {
  const auto read = tables();
  EXPECT_EQ(pg::memberMax(read.bangpaidengji(), 2), 20);
  // A level without a row yields a maximum of 0 rather than an error.
  EXPECT_EQ(pg::memberMax(read.bangpaidengji(), 9), 0);

  std::vector<AllianceMemModel> members(6);
  const uint32_t posts[] = {7, 3, 3, 1, 0, 9};
  for (size_t i = 0; i < members.size(); ++i) members[i].setPost(posts[i]);
  // The result is indexed by post code, so the two members of post 3 make counts[3] equal to 2. It
  // has eight entries, and a code of 9 must not be written past them.
  const auto counts = pg::postCounts(members);
  EXPECT_EQ(counts, (pg::PostCounts{0, 1, 0, 2, 0, 0, 0, 1}));  // codes 0 and 9 counted nowhere
  // The quota rule: full once the count has reached the quota.
  EXPECT_EQ(pg::postChange(read.bangpaidengji(), 2, 7, 1, 3, counts[3]), pg::PostChange::Full);
  // The quota for post 3 at level 2 is the 2 in the jinyin column: two holders fill it, one leaves
  // a place. The player's post is 7, so seniority does not decide here.
  EXPECT_EQ(pg::postChange(read.bangpaidengji(), 2, 7, 1, 3, 1), pg::PostChange::Send);

  EXPECT_EQ(pg::postNameId(read.bangpaizhiwei(), 7), "31007");
  // A post without a row has an empty name, and bracketedName then leaves the brackets out.
  EXPECT_EQ(pg::postNameId(read.bangpaizhiwei(), 2), "");
  EXPECT_EQ(pg::bracketedName("Elite", "Ann"), "[Elite]Ann");
  EXPECT_EQ(pg::bracketedName("", "Ann"), "Ann");

  // Only neighbours are compared, so the two members of post 3 may come in either order. The sort
  // returns a copy; sorting in place would have moved the 9 from last to first.
  const auto sorted = pg::byPost(members);
  for (size_t i = 1; i < sorted.size(); ++i) EXPECT_GE(sorted[i - 1].post(), sorted[i].post());
  EXPECT_EQ(members[0].post(), 7u);  // the list itself keeps its order
  EXPECT_EQ(members[5].post(), 9u);
}

TEST(GuildAdminRulesTest, DismissalAndTheCountDownLine) {
  using K = pg::CountDown::Kind;
  // Both times count up towards their period, and the line shows what is left. In the fourth case
  // 90061 seconds remain, which is 86400 + 3600 + 60 + 1, so one day, one hour and one minute,
  // with the odd second dropped. When both are running, as in the first case, the dismissal is
  // shown.
  struct Case {
    uint32_t dismissTime, goldCd;
    K kind;
    int32_t days, hours, minutes;
  } cases[] = {
      {0, 0, K::Dismissal, 0, 72, 0},               // a dismissal just started: hours not split into days
      {259199, 0, K::Dismissal, 0, 0, 0},           // under a minute left
      {259200, 0, K::Distribution, 3, 0, 0},        // not dismissing at the period itself
      {300000, 259200 - 90061, K::Distribution, 1, 1, 1},
      {259200, 259200, K::None, 0, 0, 0},
      {259200, 400000, K::None, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The arguments go in pairs, each time followed by its period; both periods are 259200 here,
    // so swapping them would go unnoticed.
    const auto line = pg::countDown(c.dismissTime, 259200, c.goldCd, 259200);
    EXPECT_EQ(line.kind, c.kind) << c.dismissTime << "/" << c.goldCd;
    EXPECT_EQ(line.days, c.days);
    EXPECT_EQ(line.hours, c.hours);
    EXPECT_EQ(line.minutes, c.minutes);
  }
  EXPECT_TRUE(pg::isDismissing(259199, 259200));
  EXPECT_FALSE(pg::isDismissing(259200, 259200));
  // Distribution opens only past its period: at exactly 259200 the count-down has already ended,
  // yet distributionOpen still refuses.
  EXPECT_FALSE(pg::distributionOpen(259200, 259200));
  EXPECT_TRUE(pg::distributionOpen(259201, 259200));
  using D = pg::DismissAction;
  // A running dismissal is looked at before the member count, so five members do not hinder
  // cancelling. Starting one is refused at two members and allowed at one.
  EXPECT_EQ(pg::dismissAction(100, 259200, 5), D::Cancel);  // whatever the member count
  EXPECT_EQ(pg::dismissAction(259200, 259200, 2), D::TooManyMembers);
  EXPECT_EQ(pg::dismissAction(259200, 259200, 1), D::Start);
}

TEST(GuildAdminRulesTest, FundsLeftAmountsNumbersAndAges) {
  // Text that is empty, longer than seven digits or not purely digits counts as 0 as a whole; "1a"
  // does not become 1.
  EXPECT_EQ(pg::amountOf(""), 0u);
  EXPECT_EQ(pg::amountOf("0012"), 12u);
  EXPECT_EQ(pg::amountOf("9999999"), 9999999u);
  EXPECT_EQ(pg::amountOf("12345678"), 0u);
  EXPECT_EQ(pg::amountOf("1a"), 0u);
  const pg::PostCounts holders{0, 2, 0, 0, 0, 0, 0, 1};
  EXPECT_EQ(pg::remainingFunds(1000, {}, holders), 1000);
  // Each amount is paid once per holder of its post: 100 x 2 + 500 x 0 + 800 x 1 uses up the 1000
  // exactly. With 101 for post 1 the sum is 1002, hence -2 below.
  EXPECT_EQ(pg::remainingFunds(1000, {0, 100, 500, 0, 0, 0, 0, 800}, holders), 0);  // no holders of post 2
  EXPECT_EQ(pg::remainingFunds(1000, {0, 101, 0, 0, 0, 0, 0, 800}, holders), -2);
  // A large overspend stays negative rather than wrapping into funds left.
  const pg::PostCounts many{0, 255, 255, 0, 0, 0, 0, 0};
  // The sum is 2 x 255 x 9999999 = 5099999490, more than 32 bits can hold.
  EXPECT_LT(pg::remainingFunds(0, {0, 9999999, 9999999, 0, 0, 0, 0, 0}, many), 0);

  struct Short {
    uint32_t n, value;
    bool unit;
  } shorts[] = {{99999, 99999, false}, {100000, 10, true}, {123456, 12, true}, {0, 0, false}};
  // From 100000 on the number is given in whole ten thousands with the rest dropped, so 123456
  // becomes 12.
  for (const auto& c : shorts) {
    EXPECT_EQ(pg::shortNumber(c.n).value, c.value) << c.n;
    EXPECT_EQ(pg::shortNumber(c.n).tenThousands, c.unit) << c.n;
  }
  // Any started hour counts as a full one: 3600 seconds are 1 hour and 3601 are 2, while 0 stays
  // 0.
  EXPECT_EQ(pg::applicationHours(0), 0u);
  EXPECT_EQ(pg::applicationHours(1), 1u);
  EXPECT_EQ(pg::applicationHours(3600), 1u);
  EXPECT_EQ(pg::applicationHours(3601), 2u);
}

}  // namespace
}  // namespace model
