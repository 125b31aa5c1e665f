// The equipment strengthening window: the step toggles and their preview, the request it sends, and a
// success applied once with the wearer recomputed before the broadcasts.

#include <gtest/gtest.h>

#include "game/view/components/DisplayButton.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/strengthen/EquipCardStrengthenPanel.h"
#include "game/view/strengthen/StrengthenKeys.h"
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
  // The strengthen button under the preview, found by its name.
  static std::shared_ptr<components::DisplayButton> confirmOf(const EquipCardStrengthenPanel& w) {
    return named<components::DisplayButton>(w, "confirm");
  }
};

TEST_F(EquipStrengthenTest, TheStepsPreviewTheCostAndTheTargetUpToTheCap) {
  auto w = open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->preview().target, 36u);
  EXPECT_EQ(w->preview().needGold, 100);
  EXPECT_TRUE(confirmOf(*w)->enabled());
  click(*named(*w, keys::kTextPlusTen));
  EXPECT_EQ(w->preview().target, 40u);  // 35/40 with +10
  EXPECT_EQ(w->preview().needGold, 500);
  EXPECT_TRUE(confirmOf(*w)->enabled());  // silver equal to the cost
  view::services().info().user().setGold(499);
  click(*named(*w, keys::kTextPlusTen));  // a second click leaves no step
  EXPECT_EQ(w->preview().target, 35u);
  EXPECT_FALSE(confirmOf(*w)->enabled());
  click(*named(*w, keys::kTextPlusTen));
  EXPECT_FALSE(confirmOf(*w)->enabled());  // one short
  EXPECT_TRUE(named<components::DisplayButton>(*w, "jump")->enabled());
}

TEST_F(EquipStrengthenTest, ASuccessIsAppliedOnceWithTheWearerFirst) {
  auto w = open();
  click(*named(*w, keys::kTextPlusTen));
  tapOn(*confirmOf(*w));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sent<CS_PACK_PLAYER_UPGRADE_EQUIP_EX_RQ>()->miUpgradeLv, 10u);  // the step, not the levels left
  EXPECT_EQ(sentBytes<CS_PACK_PLAYER_UPGRADE_EQUIP_EX_RQ>(), (std::vector<uint8_t>{30, 0, 0, 0, 10, 0}));
  EXPECT_FALSE(confirmOf(*w)->enabled());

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

// The flame plays over the piece with the sound; on the turn after its end the window shows the piece as
// it now stands and, when the level rose, the reached values pulse over the current column. Until then the
// window takes no press; closed mid-flame it leaves nothing behind.
TEST_F(EquipStrengthenTest, ASuccessPlaysTheFlameThenPulsesTheReachedValues) {
  struct Case {
    const char* name;
    uint32_t level;
    bool pulse;
    double closeAt;  // 0: stays open
  };
  const Case cases[] = {
      {"the level rose", 40, true, 0},
      {"the same level", 35, false, 0},
      {"closed mid-flame", 40, false, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    movies[std::string(keys::kMovieFlame)] = {8, 200, 200, 0xFFFF8000};
    view::services().info().props().getItem("serverId", rt::Value(30.0))->setLevel(35);
    view::services().info().user().setGold(500);
    sounds.clear();
    bridges.clear();
    auto w = open();  // the +1 step chosen
    sends.clear();
    tapOn(*confirmOf(*w));
    ASSERT_EQ(sends.size(), 1u);
    SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS rs;
    rs.miEquipInfo->miPropsID = 30;
    rs.miEquipInfo->miPropsTypeID = 20;
    rs.miEquipInfo->miPropsType = 2;
    rs.miEquipInfo->miPropsLv = c.level;
    answer(rs);
    ASSERT_TRUE(w->playing());
    auto flame = std::dynamic_pointer_cast<ui::BitmapMovie>(child(*w, "flameEff"));
    ASSERT_TRUE(flame);
    EXPECT_EQ(flame->FPS(), 12);
    EXPECT_EQ(flame->x(), EquipCardStrengthenPanel::kFlameX);
    EXPECT_EQ(flame->y(), EquipCardStrengthenPanel::kFlameY);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s_shengji@音效"), 1);
    // A press on the art and the return are ignored while it plays.
    tapAt(EquipCardStrengthenPanel::kArtLeft + 20, EquipCardStrengthenPanel::kArtTop + 20);
    tapOn(*child(*w, "back"));
    EXPECT_TRUE(w->parent());
    if (c.closeAt > 0) {
      advanceWithFrames(c.closeAt);
      close(w);
      EXPECT_FALSE(w->playing());
      EXPECT_FALSE(child(*w, "flameEff"));
      EXPECT_TRUE(playFor(*w, 2000, {"flameEff", "valuePulse"}, [] { return false; }).empty());
      EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "数据.装备卡牌信息变化"), 1);
      continue;
    }
    std::shared_ptr<rt::DisplayObjectContainer> pulse;
    std::vector<double> rows;  // the pulse's texts, top first
    const auto shown = playFor(*w, 2500, {"flameEff", "valuePulse"}, [&] {
      if (!pulse && (pulse = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child(*w, "valuePulse"))))
        for (int i = 0; i < pulse->numChildren(); ++i) rows.push_back(pulse->getChildAt(i)->y());
      if (pulse && pulse->parent()) {
        EXPECT_FALSE(child(*w, "oldLvTxt")->visible());
        EXPECT_FALSE(child(*w, "old1")->visible());
      }
      return !w->playing();
    });
    const auto all = whats(shown);
    SCOPED_TRACE(::testing::PrintToString(all));
    const double frame = 1000.0 / 60, end = when(shown, "-flameEff");
    EXPECT_GT(end, 0);
    EXPECT_GE(when(shown, "unlocked"), end);
    EXPECT_LE(when(shown, "unlocked"), end + frame);
    EXPECT_EQ(std::count(all.begin(), all.end(), "+valuePulse"), c.pulse ? 1 : 0);
    if (c.pulse) {
      EXPECT_GE(when(shown, "+valuePulse"), end);
      EXPECT_LE(when(shown, "+valuePulse"), end + frame);
      EXPECT_GE(when(shown, "-valuePulse") - when(shown, "+valuePulse"), 700);
      // The level above the first value (the piece has one).
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_LT(rows[0], rows[1]);
    }
    EXPECT_TRUE(child(*w, "oldLvTxt")->visible());
    EXPECT_EQ(w->preview().level, c.level);
    EXPECT_TRUE(named<components::TabBtnComponent>(*w, keys::kTextPlusOne)->selected());  // the step stays
    EXPECT_EQ(confirmOf(*w)->enabled(), c.level < 40);
    close(w);
    advanceWithFrames(50);
  }
}

TEST_F(EquipStrengthenTest, ARefusalUnlocksAndChargesNothingAReplyOfAnotherIdStaysLocked) {
  auto w = open();
  tapOn(*confirmOf(*w));
  SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS rs;
  rs.miResult = 3;
  answer(rs);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{3});
  EXPECT_EQ(view::services().info().user().gold(), 500);
  EXPECT_TRUE(confirmOf(*w)->enabled());

  expectErrorLine("包ID没有对应上");
  tapOn(*confirmOf(*w));
  SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS ok;
  answer(ok, 99);
  EXPECT_EQ(recorder->socketIdErrors, 1);
  EXPECT_EQ(view::services().info().user().gold(), 500);
  EXPECT_FALSE(confirmOf(*w)->enabled()) << "locked under the login window";
}

}  // namespace
}  // namespace view::strengthen::testing
