// The equipment strengthening window: the step toggles and their preview, the request it sends, and a
// success applied once with the wearer recomputed before the broadcasts.

#include <gtest/gtest.h>

#include "game/view/strengthen/EquipCardStrengthenPanel.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"

namespace view::strengthen::testing {
namespace {

using game::net::CS_PACK_PLAYER_UPGRADE_EQUIP_EX_RQ;
using game::net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS;

class EquipStrengthenTest : public StrengthenFixture {
 protected:
  EquipStrengthenTest() {
    for (uint32_t lv = 1; lv <= 40; ++lv) rows.add("cardExp", {{"card_lv", lv}, {"zexp6", lv * 100}});
    equipType(20, {{"Type", 0}, {"Lvcap", 40}, {"stype", 11}, {"jinhua", 1}, {"Att", 10}, {"attXnum", 2}});
    cardType(1, {{"Cquality", 4}});
    ownCard(100, 1, 10);
    ownItem(30, 20, 35);
    view::services().info().props().getItem("serverId", rt::Value(30.0))->setOwnerId(100);
    view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->setEquipIDList(array({30}));
    expectErrorLine("没有获取到大图的图形");  // the test's equipment row names no picture
    view::services().info().user().setGold(500);
    tablesReady();
  }
  std::shared_ptr<EquipCardStrengthenPanel> open() {
    temp().setStrengthenEquipCardId(30);
    auto w = std::dynamic_pointer_cast<EquipCardStrengthenPanel>(push("view_equipCardStrengthenPanel"));
    settle();
    return w;
  }
};

TEST_F(EquipStrengthenTest, TheStepsPreviewTheCostAndTheTargetUpToTheCap) {
  auto w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->upLv(), 1u);
  EXPECT_EQ(w->preview().target, 36u);
  EXPECT_EQ(w->preview().needGold, 100);
  EXPECT_TRUE(w->confirmButton()->enabled());
  click(*w->plusTen());
  EXPECT_EQ(w->upLv(), 10u);
  EXPECT_EQ(w->preview().target, 40u);  // 35/40 with +10
  EXPECT_EQ(w->preview().needGold, 500);
  EXPECT_TRUE(w->confirmButton()->enabled());  // silver equal to the cost
  view::services().info().user().setGold(499);
  click(*w->plusTen());  // a second click leaves no step
  EXPECT_EQ(w->upLv(), 0u);
  EXPECT_EQ(w->preview().target, 35u);
  EXPECT_FALSE(w->confirmButton()->enabled());
  click(*w->plusTen());
  EXPECT_FALSE(w->confirmButton()->enabled());  // one short
  EXPECT_TRUE(w->jumpButton()->enabled());
}

TEST_F(EquipStrengthenTest, ASuccessIsAppliedOnceWithTheWearerFirst) {
  auto w = open();
  click(*w->plusTen());
  tapOn(*w->confirmButton());
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sent<CS_PACK_PLAYER_UPGRADE_EQUIP_EX_RQ>()->miUpgradeLv, 10u);  // the step, not the levels left
  EXPECT_EQ(sentBytes<CS_PACK_PLAYER_UPGRADE_EQUIP_EX_RQ>(), (std::vector<uint8_t>{30, 0, 0, 0, 10, 0}));
  EXPECT_FALSE(w->confirmButton()->enabled());

  const size_t from = bridges.size();
  SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS rs;
  rs.miEquipInfo->miPropsID = 30;
  rs.miEquipInfo->miPropsTypeID = 20;
  rs.miEquipInfo->miPropsType = 2;
  rs.miEquipInfo->miPropsLv = 40;
  answer(rs);
  EXPECT_EQ(since(from), (std::vector<std::string>{"hand_finish_task", "sect_hand_finish_task", "alliance_hand_finish_task",
                                                   "数据.装备卡牌信息变化", "数据.装备卡牌数量变化"}));
  const auto item = view::services().info().props().getItem("serverId", rt::Value(30.0));
  EXPECT_EQ(item->level(), 40u);
  EXPECT_EQ(item->ownerId(), 100u);
  EXPECT_EQ(view::services().info().user().gold(), 0);
  EXPECT_EQ(temp().LastStrengthenEquipCardId(), 30u);
  // The wearer's attack now counts the piece at level 40.
  EXPECT_GE(view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->attack(), 10u + 2 * 40);
  close(w);
  advanceWithFrames(2000);
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "数据.装备卡牌信息变化"), 1);
}

TEST_F(EquipStrengthenTest, ARefusalUnlocksAndChargesNothing) {
  auto w = open();
  tapOn(*w->confirmButton());
  SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS rs;
  rs.miResult = 3;
  answer(rs);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{3});
  EXPECT_EQ(view::services().info().user().gold(), 500);
  EXPECT_TRUE(w->confirmButton()->enabled());
}

}  // namespace
}  // namespace view::strengthen::testing
