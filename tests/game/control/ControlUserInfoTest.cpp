// The level rules through their data watches: levels carried from experience, the top of the table, the
// energy top-up, the order after the quest engine's watches, the experience written last and the friend
// point cap.

#include "game/control/ControlUserInfo.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "tests/game/control/PlayerStateFixture.h"

namespace game::control {
namespace {

class ControlUserInfoTest : public testing::PlayerStateFixture {
 protected:
  ControlUserInfoTest() {
    // Requirements 100, 200, 300 at levels 5, 6, 7; level 7 is the top of the table.
    for (auto [lv, exp] : {std::pair{5, 100}, {6, 200}, {7, 300}})
      rows.add("userExp", {{"lv", lv}, {"exp", exp}, {"energy", 10 * lv}, {"up_energy", lv}, {"power", lv}});
  }
  void start() { rules = ControlUserInfo::create(tables()); }
  void setPlayer(int32_t level, int32_t exp) {
    user.setLevel(level);
    user.setExp(exp);
  }

  model::UserModel user = info.user();
  std::shared_ptr<ControlUserInfo> rules;
};

TEST_F(ControlUserInfoTest, ExperienceBecomesLevels) {
  start();
  struct Case {
    int32_t level, exp, levelAfter, expAfter;
  } cases[] = {{5, 120, 6, 20}, {5, 100, 6, 0}, {5, 50, 5, 50}, {5, 330, 7, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.level << "/" << c.exp);
    setPlayer(c.level, c.exp);
    EXPECT_EQ(user.level(), c.levelAfter);
    EXPECT_EQ(user.exp(), c.expAfter);
    EXPECT_EQ(user.expMax(), 100 * (c.levelAfter - 4));
    user.setExp(0);
  }
}

TEST_F(ControlUserInfoTest, TheTopOfTheTableHoldsTheLevel) {
  start();
  const std::string missing8 = "[错误] 没有找到玩家lv=8时的用户经验配置数据！经验计算无法保证正确！";
  setPlayer(7, 350);
  EXPECT_EQ(user.level(), 7);
  EXPECT_EQ(user.exp(), 50);
  EXPECT_TRUE(logged(missing8));
  // Exactly the top requirement: clamped at 7, and the next change does not drop a level.
  setPlayer(7, 300);
  EXPECT_EQ(user.level(), 7);
  EXPECT_EQ(user.exp(), 0);
  user.setExp(10);
  EXPECT_EQ(user.level(), 7);
  EXPECT_EQ(user.exp(), 10);
  // A level above the table (from the server) is kept, its row logged as missing.
  setPlayer(9, 30);
  EXPECT_EQ(user.level(), 9);
  EXPECT_EQ(user.exp(), 30);
  EXPECT_TRUE(logged("[错误] 没有找到玩家lv=9时的用户经验配置数据！升级后属性无法设置！"));
  EXPECT_TRUE(logged("[错误] 没有找到玩家lv=9时的用户经验配置数据！经验计算无法保证正确！"));
}

TEST_F(ControlUserInfoTest, SeveralLevelsAtOnceAddOnlyTheLastLevelsEnergy) {
  start();
  user.setLevel(5);
  user.setEnergy(40);
  user.setExp(330);  // to level 7: its up_energy 7, its cap 70
  EXPECT_EQ(user.level(), 7);
  EXPECT_EQ(user.energy(), 47);
  EXPECT_EQ(user.energyMax(), 70);
  user.setEnergy(68);
  user.setLevel(6);
  user.setLevel(7);
  EXPECT_EQ(user.energy(), 70);  // never above the cap
}

TEST_F(ControlUserInfoTest, TheQuestEnginesWatchesRunFirst) {
  std::vector<std::string> order;
  frame::g::event().addEventData(allInfo, "user.level", rt::makeFunction([&] {
    order.push_back("quest level, expMax " + std::to_string(info.user().expMax()));
  })).release();
  start();
  frame::g::event().addEventData(allInfo, "user.level", rt::makeFunction([&] {
    order.push_back("after, expMax " + std::to_string(info.user().expMax()));
  })).release();
  user.setLevel(5);
  user.setExp(120);
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[order.size() - 2], "quest level, expMax 100");
  EXPECT_EQ(order.back(), "after, expMax 200");
}

TEST_F(ControlUserInfoTest, AnEqualExperienceIsCarriedAfterTheDataWasCleared) {
  start();
  setPlayer(6, 350);  // 200 taken at level 6: level 7 with 150
  EXPECT_EQ(user.level(), 7);
  EXPECT_EQ(user.exp(), 150);
  EXPECT_EQ(rules->oldExp(), 150);
  // The next player, at level 5, brings the same 150: ignored until the old value is forgotten.
  user.setLevel(5);
  user.setExp(0);
  user.setExp(150);
  EXPECT_EQ(user.level(), 5);
  rules->resetOldExp();
  user.setExp(0);
  user.setExp(150);
  EXPECT_EQ(user.level(), 6);
  EXPECT_EQ(user.exp(), 50);
}

TEST_F(ControlUserInfoTest, FriendPointsStopAt5000) {
  user.setFriendship(6000);
  start();
  EXPECT_EQ(user.friendship(), 5000);
  for (auto [written, kept] : {std::pair{5000.0, 5000.0}, {4999.5, 4999.5}, {5001.0, 5000.0}, {90000.0, 5000.0}}) {
    SCOPED_TRACE(written);
    user.setFriendship(written);
    EXPECT_EQ(user.friendship(), kept);
  }
}

}  // namespace
}  // namespace game::control
