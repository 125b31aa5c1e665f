// The refill ticks on the manual clock: a point when the count reaches 0, a restart without one below 0,
// the tick following the value and its maximum, and no counting without frames.

#include "game/handle/UserInfoManager.h"

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

using model::rules::Recovery;

class UserInfoManagerTest : public testing::HandleTest {
 protected:
  UserInfoManagerTest() {
    var("powerCD", "360");
    var("energyCD", "5");
    user.setPowerMax(20);
    user.setEnergyMax(6);
  }
  UserInfoManager& manager() { return UserInfoManager::getInstance(); }
  model::UserModel user = all().info().user();
};

TEST_F(UserInfoManagerTest, PowerRisesWhenTheCountEndsAndTheTickStopsAtTheMaximum) {
  user.setPower(19);
  user.setPowerNextTime(3);
  manager().powerTimeOut();
  manager().powerTimeOut();  // no second watch or tick
  EXPECT_TRUE(manager().ticking(Recovery::Power));
  advanceWithFrames(2000);
  EXPECT_EQ(user.powerNextTime(), 1);
  advanceWithFrames(1000);
  EXPECT_EQ(user.power(), 20);
  EXPECT_EQ(user.powerNextTime(), 360);
  EXPECT_FALSE(manager().ticking(Recovery::Power));

  // Spending at the maximum starts it again from the count that was left.
  user.setPowerNextTime(100);
  user.setPower(15);
  EXPECT_TRUE(manager().ticking(Recovery::Power));
  advanceWithFrames(1000);
  EXPECT_EQ(user.powerNextTime(), 99);
  // An award above the maximum stops it; a level-up that raises the maximum starts it.
  user.setPower(30);
  EXPECT_FALSE(manager().ticking(Recovery::Power));
  user.setPowerMax(40);
  EXPECT_TRUE(manager().ticking(Recovery::Power));
}

TEST_F(UserInfoManagerTest, ACountAtOrBelowZeroRestartsWithoutAPoint) {
  expectErrorLine("erro? powerNextTime = -1");
  user.setPower(10);
  user.setPowerNextTime(0);
  user.setEnergy(1);
  user.setEnergyNextTime(-3);
  manager().powerTimeOut();
  manager().energyTimeOut();
  advanceWithFrames(1000);
  EXPECT_EQ(user.power(), 10);
  EXPECT_EQ(user.powerNextTime(), 360);
  EXPECT_EQ(user.energy(), 1);
  EXPECT_EQ(user.energyNextTime(), 5);
  // Power's restart is logged; energy's is not.
  size_t lines = 0;
  for (const auto& line : logInfos()) lines += line.rfind("erro? powerNextTime = ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(lines, 1u);
  EXPECT_TRUE(logged("erro? powerNextTime = -1"));
}

TEST_F(UserInfoManagerTest, NoFramesNoSeconds) {
  user.setEnergy(2);
  user.setEnergyNextTime(4);
  manager().energyTimeOut();
  advance(10000);
  stepFrames(1);
  EXPECT_EQ(user.energyNextTime(), 3);  // one call, no catch-up
  EXPECT_EQ(user.energy(), 2);
}

}  // namespace
}  // namespace handle
