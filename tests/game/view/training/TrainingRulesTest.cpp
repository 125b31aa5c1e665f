// The rules of training: gain ranges, the order of an attribute press's checks, the blessing friend's
// pick and the picker's order, cool-down hours and the clearance kind, the wash cost, the slot strip and the
// formation-skill re-roll charge.

#include <gtest/gtest.h>

#include "game/model/rules/Training.h"

// fontconfig keeps its configuration for the life of the process (as the benches note in bench/lsan.supp).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace model::rules::training {
namespace {

TEST(TrainingRulesTest, GainRangeAndBlessingType) {
  struct Case {
    bool f, p;
    GainRange range;
    uint8_t type;
  };
  for (const auto& c : {Case{false, false, {1, 1}, 0}, Case{true, false, {1, 3}, 1}, Case{false, true, {2, 3}, 2},
                        Case{true, true, {2, 5}, 3}}) {
    EXPECT_EQ(gainRange(c.f, c.p), c.range);
    EXPECT_EQ(blessingType(c.f, c.p), c.type);
  }
}

TEST(TrainingRulesTest, ChecksComeInOrder) {
  // Potential first, whatever the honour; equal honour and equal premium pass.
  EXPECT_EQ(checkAdd(0, 0, 50, true, 0, 10), AddCheck::NoPotential);
  EXPECT_EQ(checkAdd(1, 49, 50, true, 0, 10), AddCheck::ShortHonour);
  EXPECT_EQ(checkAdd(1, 50, 50, false, 0, 10), AddCheck::Send);
  EXPECT_EQ(checkAdd(1, 50, 50, true, 9, 10), AddCheck::ShortPremium);
  EXPECT_EQ(checkAdd(1, 50, 50, true, 10, 10), AddCheck::Send);
  EXPECT_EQ(checkAdd(1, -5, 0, false, 0, 0), AddCheck::ShortHonour);  // negative honour never covers a total
}

FriendModel friendOf(uint32_t id, uint32_t status, uint32_t power, uint32_t blessing) {
  FriendModel f;
  f.setId(id);
  f.setStatus(status);
  f.setFriendPower(power);
  f.setFriendBlessing(blessing);
  return f;
}

TEST(TrainingRulesTest, TheWeakestFreeOnlineFriendBlessesEarliestFirstAmongEquals) {
  const int64_t now = 1'000'000;
  // Cool-down ending a second ago, now, and in a second.
  EXPECT_EQ(pickBlessingFriend({friendOf(1, 1, 5, now - 1)}, now), 1u);
  EXPECT_EQ(pickBlessingFriend({friendOf(1, 1, 5, now)}, now), 1u);
  EXPECT_EQ(pickBlessingFriend({friendOf(1, 1, 5, now + 1)}, now), std::nullopt);
  EXPECT_EQ(pickBlessingFriend({friendOf(1, 0, 5, 0)}, now), std::nullopt);  // offline
  EXPECT_EQ(pickBlessingFriend({friendOf(1, 1, 900, 0), friendOf(2, 1, 300, 0), friendOf(3, 1, 300, 0),
                                friendOf(4, 0, 10, 0), friendOf(5, 1, 10, now + 60)},
                               now),
            2u);
  // A cool-down end past 2^31 is still compared in 64 bits.
  EXPECT_FALSE(blessingFree(0xFFFFFFF0u, 1'800'000'000));
  EXPECT_TRUE(blessingFree(0, 1'800'000'000));
  EXPECT_EQ(blessingEnd(now, 8), static_cast<uint32_t>(now + 8 * 3600));
  EXPECT_EQ(nowSeconds(1'999.9), 1);
}

TEST(TrainingRulesTest, ThePickerListsFreeFriendsThenRestingOnesInListOrder) {
  const int64_t now = 5000;
  const auto order = pickerOrder({friendOf(1, 1, 1, now + 10), friendOf(2, 1, 1, 0), friendOf(3, 0, 1, 0),
                                  friendOf(4, 1, 1, now)},
                                 now);
  std::vector<uint32_t> ids;
  for (const auto& f : order) ids.push_back(f.id());
  EXPECT_EQ(ids, (std::vector<uint32_t>{2, 4, 1}));
  EXPECT_EQ(hoursLeft(1), 1);
  EXPECT_EQ(hoursLeft(3600), 1);
  EXPECT_EQ(hoursLeft(3601), 2);
  // Points for VIP 3 or less whatever the balance; premium above VIP 3 only when the points fall short.
  EXPECT_EQ(clearanceKind(3, 0, 2000), 0);
  EXPECT_EQ(clearanceKind(4, 1999, 2000), 1);
  EXPECT_EQ(clearanceKind(4, 2000, 2000), 0);
  EXPECT_EQ(paid(20, 20), 0);
  EXPECT_EQ(paid(5, 20), 0);
  EXPECT_EQ(paid(25, 20), 5);
}

TEST(TrainingRulesTest, WashCost) {
  const WashPrices prices;  // 5, 100, 10
  struct Case {
    double base;
    uint32_t total;
    int32_t trained;
    uint32_t count;
    WashCost cost;
  };
  const Case cases[] = {
      {30, 31, 1, 1, {WashKind::Normal, 1, 5}},      {30, 30, 0, 1, {WashKind::Special, 1, 100}},
      {30, 21, -9, 1, {WashKind::Special, 1, 100}},  {30, 20, -10, 1, {WashKind::None, 0, 0}},
      {27.5, 28, 1, 1, {WashKind::Normal, 1, 5}},    {27.5, 27, 0, 1, {WashKind::Special, 1, 100}},
      {27.5, 18, -9, 1, {WashKind::Special, 1, 100}}, {27.5, 17, -10, 1, {WashKind::None, 0, 0}},
      {30, 33, 3, 10, {WashKind::Normal, 3, 15}},    {30, 45, 15, 10, {WashKind::Normal, 10, 50}},
      {30, 33, 3, 1, {WashKind::Normal, 1, 5}},      {27.5, 28, 1, 10, {WashKind::Normal, 1, 5}},
      {30, 30, 0, 10, {WashKind::Special, 1, 100}},  // the ten tab still washes one special point
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.total) + " x" + std::to_string(c.count));
    EXPECT_EQ(washCost(c.base, c.total, c.trained, c.count, prices), c.cost);
  }
}

TEST(TrainingRulesTest, TheSlotGroups) {
  EXPECT_EQ(groupIndexes({0, 0, 2, 5, 5}), (std::array<int, 6>{0, -1, 2, -1, -1, 3}));
}

TEST(TrainingRulesTest, TheRerollIsFreeThenPaidInPointsThenInPremium) {
  const RerollPrices prices{50, 20};
  struct Case {
    uint32_t used, points;
    double rmb;
    RerollCharge charge;
    RerollWallet after;
  };
  const Case cases[] = {
      {0, 0, 0, RerollCharge::Free, {1, 0, 0}},
      {1, 0, 0, RerollCharge::Free, {2, 0, 0}},
      {2, 50, 30, RerollCharge::SkillPoints, {2, 0, 30}},  // exactly the point cost: points
      {2, 49, 30, RerollCharge::Premium, {2, 49, 10}},
      {2, 49, 15, RerollCharge::Premium, {2, 49, 0}},  // held at 0
  };
  for (const auto& c : cases) {
    const auto charge = rerollCharge(c.used, c.points, prices);
    EXPECT_EQ(charge, c.charge);
    EXPECT_EQ(chargeReroll({c.used, c.points, c.rmb}, charge, prices), c.after);
  }
  // A missing price row: no paid re-roll, the free ones still go.
  EXPECT_EQ(rerollCharge(2, 500, {std::nullopt, 20}), RerollCharge::Unpriced);
  EXPECT_EQ(rerollCharge(0, 0, {}), RerollCharge::Free);
}

}  // namespace
}  // namespace model::rules::training
