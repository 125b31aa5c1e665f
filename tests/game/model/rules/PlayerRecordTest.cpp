// The player record's rules: awards and level-ups that stop at caps without lowering values above them,
// experience carried into levels, VIP, and the recovery countdowns on the
// manual clock.

#include "game/model/rules/PlayerRecord.h"

#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "game/model/rules/FromServer.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace model::rules {
namespace {

class PlayerRecordTest : public testing::PlayerFixture {
 protected:
  PlayerRecordTest() {
    for (int32_t lv = 1; lv <= 4; ++lv) {
      levels[lv] = rows.add("userExp", {{"lv", lv}, {"exp", 100 * lv}, {"power", 20 + lv}, {"energy", 10 + lv},
                                        {"up_energy", 5}, {"bcard_max", lv}, {"leader_max", 30 + lv}});
    }
    rows.var("powerCD", "3");
    rows.var("energyCD", "5");
  }
  UserModel user = info.user();
  std::shared_ptr<rt::Object> levels[5];
};

TEST_F(PlayerRecordTest, AwardsStopAtTheCapAndNeverLowerAValueAboveIt) {
  struct Case {
    uint32_t kind;
    int32_t before, amount, after;
  } cases[] = {
      {15, 230, 20, 240}, {15, 250, 20, 250}, {15, 240, 1, 240}, {15, 10, 5, 15},
      {16, 39, 5, 40},    {16, 45, 5, 45},    {16, 0, 3, 3},     {15, 250, -20, 230}, {16, 10, -4, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << ": " << c.before << " + " << c.amount);
    if (c.kind == 15) user.setPower(c.before); else user.setEnergy(c.before);
    EXPECT_TRUE(applyAward(user, c.kind, c.amount, read()));
    EXPECT_EQ(c.kind == 15 ? user.power() : user.energy(), c.after);
  }
  rows.var("powerMax", "100");
  user.setPower(99);
  applyAward(user, 15, 5, read());
  EXPECT_EQ(user.power(), 100);

  applyAward(user, 4, 50, read());
  applyAward(user, 10, 7, read());
  applyAward(user, 14, 6000, read());
  capFriendship(user);
  EXPECT_EQ(user.gold(), 50);
  EXPECT_EQ(user.rmb(), 7);
  EXPECT_EQ(user.friendship(), 5000);
  EXPECT_FALSE(applyAward(user, 99, 1, read()));
  // The silver and ingots fields hold no more than the wire carries back, and nothing below 0.
  applyAward(user, 4, -80, read());
  EXPECT_EQ(user.gold(), 0);
  user.setGold(4294967290.0);
  applyAward(user, 4, 100, read());
  EXPECT_EQ(user.gold(), 4294967295.0);
}

// A value never goes below 0 nor past its field's end, on the client as on its server, which sends it back.
TEST_F(PlayerRecordTest, AnAwardPastTheRangeOfItsFieldHoldsAtTheEnd) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  rows.var("powerMax", "99999999999");
  struct Case {
    uint32_t kind;
    int32_t before;
    double amount;
    int32_t after;
  } cases[] = {
      {11, kMost, kMost, kMost}, {12, kMost, kMost, kMost},  {17, kMost, kMost, kMost},
      {17, kLeast, kLeast, 0},   {11, 5, -7, 0},             {15, kMost, 1e12, kMost},
      {16, kLeast, -1e12, 0},    {17, 5, -5, 0},             {12, 9, -4, 5},
  };
  auto field = [this](uint32_t kind) -> std::pair<std::function<int32_t()>, std::function<void(int32_t)>> {
    switch (kind) {
      case 11: return {[this] { return user.prestige(); }, [this](int32_t v) { user.setPrestige(v); }};
      case 12: return {[this] { return user.honor(); }, [this](int32_t v) { user.setHonor(v); }};
      case 15: return {[this] { return user.power(); }, [this](int32_t v) { user.setPower(v); }};
      case 16: return {[this] { return user.energy(); }, [this](int32_t v) { user.setEnergy(v); }};
      default: return {[this] { return user.exp(); }, [this](int32_t v) { user.setExp(v); }};
    }
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << ": " << c.before << " + " << c.amount);
    auto [get, set] = field(c.kind);
    set(c.before);
    EXPECT_TRUE(applyAward(user, c.kind, c.amount, read()));
    EXPECT_EQ(get(), c.after);
  }
}

TEST_F(PlayerRecordTest, LevelUpSetsLimitsAndAddsEnergyUpToTheCap) {
  struct Case {
    int32_t before, after;
  } cases[] = {{0, 5}, {10, 12}, {12, 12}, {30, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    user.setLevel(2);
    user.setEnergy(c.before);
    EXPECT_TRUE(applyLevelUp(user, read()));
    EXPECT_EQ(user.energy(), c.after);
    EXPECT_EQ(user.energyMax(), 12);
    EXPECT_EQ(user.consumptionMax(), 32);
  }
  user.setLevel(9);
  EXPECT_FALSE(applyLevelUp(user, read()));
  EXPECT_EQ(user.energyMax(), 12);
}

TEST_F(PlayerRecordTest, ExperienceCarriesIntoLevels) {
  // Requirements 100, 200, 300, 400 at levels 1 to 4; level 4 is the top of the table.
  struct Case {
    int32_t level, exp, levelAfter, expAfter;
    std::optional<int32_t> missing;
  } cases[] = {
      {1, 100, 2, 0, {}},    // exactly the requirement
      {1, 99, 1, 99, {}},
      {1, 350, 3, 50, {}},   // 100 then 200
      {4, 450, 4, 50, 5},    // the top level: taken off once, the level stays
      {4, 400, 4, 0, 5},     // exactly the top requirement: clamped at the top, not level 5
      {9, 30, 9, 30, 9},     // a level without a row is never lowered
      {1, 0, 1, 0, {}},
      {2, -5, 2, -5, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << "/" << c.exp);
    const auto carry = carryExperience(c.level, c.exp, read());
    EXPECT_EQ(carry.level, c.levelAfter);
    EXPECT_EQ(carry.exp, c.expAfter);
    EXPECT_EQ(carry.missingLevel, c.missing);
  }
  levels[1]->set("exp", 0);  // a requirement of 0 is passed through
  const auto carry = carryExperience(1, 5, read());
  EXPECT_EQ(carry.level, 2);
  EXPECT_EQ(carry.exp, 5);
}

TEST_F(PlayerRecordTest, VipOnlyRises) {
  for (auto [lv, money] : {std::pair{1, 10}, {2, 100}, {3, 1000}}) rows.add("vipLevel", {{"vip_lv", lv}, {"money", money}});
  user.setBuyedRmb(150);
  raiseVip(user, read());
  EXPECT_EQ(user.vip(), 2u);
  user.setVip(5);
  raiseVip(user, read());
  EXPECT_EQ(user.vip(), 5u);
}

TEST_F(PlayerRecordTest, PurchasesAndDailyReset) {
  user.setRmb(100);
  buyPower(user, 10);
  EXPECT_EQ(user.power(), 40);
  EXPECT_EQ(user.buyedPowerNum(), 1);
  buyEnergy(user, 20);
  buyCardBag(user, 30);
  EXPECT_EQ(user.energy(), 6);
  EXPECT_EQ(user.rmb(), 40);
  EXPECT_EQ(user.buyedRoleCardNum(), 1u);
  // A refill over a huge cap stops at the field's end instead of wrapping negative.
  user.setPowerMax(std::numeric_limits<int32_t>::max());
  buyPower(user, 0);
  EXPECT_EQ(user.power(), std::numeric_limits<int32_t>::max());
  dailyReset(user);
  EXPECT_EQ(user.buyedPowerNum(), 0);
  EXPECT_EQ(user.buyedEnergyNum(), 0);
  EXPECT_EQ(user.buyedRoleCardNum(), 1u);
}

TEST_F(PlayerRecordTest, RecoveryTickGivesAPointAtZeroAndRestartsBelowIt) {
  expectErrorLine("erro? powerNextTime = -");
  user.setPowerMax(20);
  user.setEnergyMax(6);
  // A countdown zeroed while full restarts at the full wait.
  user.setPower(10);
  user.setPowerNextTime(0);
  EXPECT_TRUE(recoveryTick(user, Recovery::Power, read()));
  EXPECT_EQ(user.power(), 10);
  EXPECT_EQ(user.powerNextTime(), 3);
  EXPECT_TRUE(logged("erro? powerNextTime = -1"));
  // Landing on 0 gives the point.
  user.setPowerNextTime(1);
  EXPECT_TRUE(recoveryTick(user, Recovery::Power, read()));
  EXPECT_EQ(user.power(), 11);
  EXPECT_EQ(user.powerNextTime(), 3);
  // A fractional remainder passes 0 without landing on it: no point, the full wait again.
  user.setPowerNextTime(0.5);
  EXPECT_TRUE(recoveryTick(user, Recovery::Power, read()));
  EXPECT_EQ(user.power(), 11);
  EXPECT_EQ(user.powerNextTime(), 3);
  EXPECT_TRUE(logged("erro? powerNextTime = -0.5"));
  user.setEnergy(2);
  user.setEnergyNextTime(0.25);
  EXPECT_TRUE(recoveryTick(user, Recovery::Energy, read()));
  EXPECT_EQ(user.energy(), 2);
  // Above the cap after a purchase nothing runs.
  user.setPower(45);
  EXPECT_FALSE(recoveryTick(user, Recovery::Power, read()));
  EXPECT_EQ(user.power(), 45);
}

TEST_F(PlayerRecordTest, DisplayCopyWritesTheServersEnergyAfterTheLevel) {
  for (auto [lv, money] : {std::pair{1, 10}, {2, 100}}) rows.add("vipLevel", {{"vip_lv", lv}, {"money", money}});
  game::net::Stru_PLAYER_DISPLAY_INFO d;
  d.mstrPlayerName = "Rin";
  d.miLv = 3;
  d.miExp = 40;
  d.miEnergy = 2;  // the level's bonus must not stay
  d.miSpirit = 50;
  d.miLastRecoverSpiritDT = 1;
  d.miRechargeValue = 150;
  d.miVIPLv = 1;
  copyPlayerDisplay(user, d, read());
  EXPECT_EQ(user.nick(), "Rin");
  EXPECT_EQ(user.name(), "Rin");
  EXPECT_EQ(user.level(), 3);
  EXPECT_EQ(user.expMax(), 300);
  EXPECT_EQ(user.exp(), 40);
  EXPECT_EQ(user.energy(), 2);
  EXPECT_EQ(user.power(), 50);
  EXPECT_EQ(user.powerNextTime(), 2);
  EXPECT_EQ(user.vip(), 2u);
}

}  // namespace
}  // namespace model::rules
