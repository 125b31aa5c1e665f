// Bag capacities from the official, level and VIP rows, the purchase terms, and the equipment count.

#include "game/handle/BagNumCount.h"

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle {
namespace {

class BagNumCountTest : public testing::HandleTest {
 protected:
  BagNumCountTest() {
    row("official", {{"official_id", 1}, {"prestige", 0}, {"role_max", 20}, {"equip_max", 30}});
    row("official", {{"official_id", 2}, {"prestige", 500}, {"role_max", 25}, {"equip_max", 36}});
    row("userExp", {{"lv", 4}, {"role_max", 40}, {"equip_max", 50}});
    row("vipLevel", {{"vip_lv", 1}, {"package_num1", 10}, {"package_num2", 5}, {"package_price", 60}});
    user.setLevel(4);
    user.setVip(1);
  }
  model::UserModel user = all().info().user();
};

TEST_F(BagNumCountTest, CapacitiesFollowRankLevelAndPurchases) {
  user.setBuyedRoleCardNum(2);
  EXPECT_EQ(BagNumCount::cardBagNumSum(), 70u);
  EXPECT_EQ(BagNumCount::equipBagNumSum(), 80u);
  EXPECT_EQ(BagNumCount::getCurBuyedRoleCardNum(), (std::vector<uint32_t>{5, 60}));
  // A rise in prestige reaches the next rank on the next call.
  user.setPrestige(500);
  EXPECT_EQ(BagNumCount::cardBagNumSum(), 75u);
  EXPECT_EQ(BagNumCount::equipBagNumSum(), 86u);
  EXPECT_EQ(user.officer(), 2u);
  // A VIP level without a row adds no bought room and offers none.
  user.setVip(7);
  EXPECT_EQ(BagNumCount::cardBagNumSum(), 65u);
  EXPECT_FALSE(BagNumCount::isCanBuyRoleCardBag());
  EXPECT_EQ(BagNumCount::getCurBuyedRoleCardNum(), (std::vector<uint32_t>{0, 0}));
}

TEST_F(BagNumCountTest, PurchasesAreOfferedBelowTheVipAllowance) {
  for (auto [bought, can] : {std::pair{9u, true}, {10u, false}, {11u, false}}) {
    user.setBuyedRoleCardNum(bought);
    EXPECT_EQ(BagNumCount::isCanBuyRoleCardBag(), can) << bought;
  }
}

TEST_F(BagNumCountTest, EquipmentCountsOncePerItemWhateverItsCount) {
  auto props = all().info().props();
  for (uint32_t i = 0; i < 8; ++i) {
    model::PropsModel p;
    p.setServerId(i + 1);
    p.setType(i < 3 ? 2 : 3);
    p.setCount(i == 0 ? 2 : 1);
    props.addItem(p);
  }
  EXPECT_EQ(BagNumCount::equipNumSum(), 3u);
}

}  // namespace
}  // namespace handle
