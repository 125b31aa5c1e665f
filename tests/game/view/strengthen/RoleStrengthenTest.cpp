// The role strengthening window as a player meets it: opened by item name, its main button pressed on the
// stage, its request answered with reply records; and its PNG.

#include <gtest/gtest.h>

#include "game/model/rules/LineUp.h"
#include "game/view/strengthen/MaterialPicker.h"
#include "game/view/strengthen/RoleCardStrengthenPanel.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"
#include "ui/display/BitmapMovie.h"

namespace view::strengthen::testing {
namespace {

using game::net::CS_PACK_PLAYER_UPGRADE_CARD_RQ;
using game::net::SC_PACK_PLAYER_UPGRADE_CARD_RS;

class RoleStrengthenTest : public StrengthenFixture {
 protected:
  RoleStrengthenTest() {
    for (uint32_t lv = 1; lv <= 40; ++lv) rows.add("cardExp", {{"card_lv", lv}, {"jexp1", 100 * lv * lv}});
    cardType(1, {{"Cquality", 4}, {"Clvcap", 30}, {"Cexpclass", 1}, {"Cmenpai", 2}, {"CHskill", 500}, {"Cjinhua", 1},
                 {"CphyAdd", 20}, {"CHpflair", 100}});
    cardType(10, {{"Cquality", 1}, {"Clvcap", 30}, {"Cexpclass", 1}, {"Cmenpai", 2}, {"CHskill", 501}, {"CofferExp", 50}});
    cardType(11, {{"Cquality", 5}, {"Clvcap", 30}, {"Cexpclass", 1}, {"Cmenpai", 2}, {"CHskill", 502}});
    rows.add("skillActive", {{"id", 500}, {"Lvmax", 10}, {"probability", 2000}, {"lvuptype", 7}, {"skillquality", 3}});
    rows.add("skillActive", {{"id", 501}, {"lvuptype", 7}, {"skillquality", 2}});
    rows.add("skillActive", {{"id", 502}, {"lvuptype", 9}, {"skillquality", 2}});
    rows.var("userLvForStrength", "20");
    auto main = ownCard(100, 1, 10);
    main.setActiveSkillLv(1);
    ownCard(1, 10, 1);
    ownCard(2, 10, 1);
    ownCard(3, 10, 1);
    ownCard(4, 10, 1);
    view::services().info().roleCard().getItem("serverId", rt::Value(3.0))->setProtect(true);
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 1, 100);
    model::rules::setSlotCard(team, 2, 4);
    auto user = view::services().info().user();
    user.setGold(10000);
    user.setLevel(30);
    tablesReady();
  }

  std::shared_ptr<RoleCardStrengthenPanel> open(std::initializer_list<uint32_t> materials = {}) {
    temp().setStrengthenRoleCardId(100);
    temp().setStrengthenRoleMaterialList(array(materials));
    auto w = std::dynamic_pointer_cast<RoleCardStrengthenPanel>(push("view_roleCardStrengthenPanel"));
    advanceWithFrames(50);
    return w;
  }
  void pressMain(const std::shared_ptr<RoleCardStrengthenPanel>& w) { tapOn(*w->mainButton()); }
  SC_PACK_PLAYER_UPGRADE_CARD_RS success(uint32_t level) {
    SC_PACK_PLAYER_UPGRADE_CARD_RS rs;
    rs.moCard->miCardID = 100;
    rs.moCard->miCardTypeID = 1;
    rs.moCard->miCardLv = level;
    rs.moCard->miAdvSkillLv = 2;
    return rs;
  }
  uint32_t level(uint32_t id) {
    return view::services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)))->level();
  }
};

TEST_F(RoleStrengthenTest, TheAutomaticChoiceThenAStrengtheningAppliesTheServersRecordOnce) {
  auto w = open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->materials().empty());
  EXPECT_TRUE(w->mainButton()->enabled());
  pressMain(w);
  // Neither the locked card 3 nor the team card 4.
  EXPECT_EQ(w->materials(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(ids(temp().StrengthenRoleMaterialList()), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(w->preview().needGold, 10 * 10 * 2 * 8);
  EXPECT_TRUE(sends.empty());

  pressMain(w);
  ASSERT_EQ(sends.size(), 1u);
  // u32 main card, u8 count, count × u32.
  EXPECT_EQ(sentBytes<CS_PACK_PLAYER_UPGRADE_CARD_RQ>(),
            (std::vector<uint8_t>{100, 0, 0, 0, 2, 1, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_FALSE(w->mainButton()->enabled());
  pressMain(w);
  EXPECT_EQ(sends.size(), 1u);  // one request at a time

  const size_t from = bridges.size();
  auto rs = success(12);
  answer(rs);
  EXPECT_EQ(since(from), (std::vector<std::string>{"hand_finish_task", "sect_hand_finish_task", "alliance_hand_finish_task",
                                                   "数据.人物卡牌信息变化", "数据.人物卡牌数量变化"}));
  EXPECT_EQ(level(100), 12u);
  EXPECT_FALSE(owns(1));
  EXPECT_FALSE(owns(2));
  EXPECT_EQ(view::services().info().user().gold(), 10000 - 1600);
  EXPECT_EQ(temp().LastStrengthenRoleCardId(), 100u);
  EXPECT_EQ(ids(temp().DebugStrengthenDelRole()), (std::vector<uint32_t>{1, 2}));
  EXPECT_TRUE(ids(temp().StrengthenRoleMaterialList()).empty());
  EXPECT_TRUE(w->playing());

  // Closed while the result plays: nothing is applied a second time.
  close(w);
  advanceWithFrames(2000);
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "数据.人物卡牌信息变化"), 1);
  EXPECT_EQ(view::services().info().user().gold(), 10000 - 1600);
}

TEST_F(RoleStrengthenTest, AReplyAfterTheWindowLeftIsStillApplied) {
  auto w = open({1});
  pressMain(w);
  ASSERT_EQ(sends.size(), 1u);
  close(w);
  w.reset();
  advanceWithFrames(100);
  auto rs = success(11);
  answer(rs);
  EXPECT_EQ(level(100), 11u);
  EXPECT_FALSE(owns(1));
  EXPECT_EQ(view::services().info().user().gold(), 10000 - 10 * 10 * 8);
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "数据.人物卡牌信息变化"), 1);
}

TEST_F(RoleStrengthenTest, ARefusalKeepsEverythingAndAWrongReplyKeepsTheWindowLocked) {
  auto w = open({1});
  pressMain(w);
  SC_PACK_PLAYER_UPGRADE_CARD_RS refused;
  refused.miResult = 7;
  answer(refused);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{7});
  EXPECT_TRUE(owns(1));
  EXPECT_EQ(level(100), 10u);
  EXPECT_EQ(view::services().info().user().gold(), 10000);
  EXPECT_TRUE(w->mainButton()->enabled());
  EXPECT_EQ(w->materials(), std::vector<uint32_t>{1});

  pressMain(w);
  ASSERT_EQ(sends.size(), 2u);
  expectErrorLine("升级角色卡牌返回错误，包ID没有对应上");
  auto rs = success(12);
  answer(rs, SIZE_MAX, 99);
  EXPECT_EQ(recorder->socketIdErrors, 1);
  EXPECT_FALSE(w->mainButton()->enabled());
  EXPECT_TRUE(owns(1));
}

TEST_F(RoleStrengthenTest, AHandedOverCardThatMayNotBeConsumedIsDropped) {
  auto w = open({1, 3, 4, 100, 77, 2});
  EXPECT_EQ(w->materials(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(ids(temp().StrengthenRoleMaterialList()), (std::vector<uint32_t>{1, 2}));
}

TEST_F(RoleStrengthenTest, ThePromptsOfTheMainButton) {
  ownCard(5, 11, 1);  // quality 5, another skill family
  struct Case {
    const char* name;
    uint32_t mainLevel;
    std::initializer_list<uint32_t> materials;
    const char* prompt;
    bool sends;
  };
  const Case cases[] = {
      {"a quality-5 material asks first", 10, {1, 5}, "strengthenHasSuperCards", false},
      {"at the cap without a skill chance", 30, {5}, "strengthenNoSkill", false},
      {"at the cap with a chance", 30, {1}, nullptr, true},
      {"below the cap", 10, {1}, nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->setLevel(c.mainLevel);
    prompts.clear();
    sends.clear();
    auto w = open(c.materials);
    pressMain(w);
    EXPECT_EQ(prompts, c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
    EXPECT_EQ(sends.size(), c.sends ? 1u : 0u);
    if (c.prompt && std::string(c.prompt) == "strengthenHasSuperCards") {
      confirmPrompt();
      EXPECT_EQ(sends.size(), 1u);
    }
    close(w);
    advanceWithFrames(50);
  }
}

TEST_F(RoleStrengthenTest, NoMaterialAsksThenOpensThePicker) {
  for (uint32_t id : {1u, 2u}) view::services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)))->setProtect(true);
  auto w = open();
  pressMain(w);
  EXPECT_EQ(prompts, std::vector<std::string>{"strengthenNoMaterial"});
  confirmPrompt();
  advanceWithFrames(50);
  EXPECT_FALSE(w->parent());
  EXPECT_TRUE(shownOnStage<MaterialPicker>());
}

TEST_F(RoleStrengthenTest, Snapshot) {
  useTexts({{"GVSTX0007", "%s"}, {"GVSTX0008", "%s"}, {"GVSTX0001", "Level"}, {"GVSBT0001", "Strengthen"}});
  art["art/plusIcon.png"] = {48, 48, 0xFFE0E040};
  movies["assets/movie/view.strengthen.ArrowEff.as3Movie"] = {4, 60, 40, 0xFF40E0E0};
  auto w = open({1});
  stage->setColor(0x101010);
  auto& r = snap("strengthen_role_window.png");
  // Slot 0 holds material 1's head; slot 1 the add sign at its centre, slot 4 too.
  EXPECT_EQ(r.pixel(265 + 50, 135 + 30), 0xFF22AA22u);
  EXPECT_EQ(r.pixel(265 + 115 + 50, 135 + 50), 0xFFE0E040u);
  EXPECT_EQ(r.pixel(265 + 115 + 50, 135 + 120 + 50), 0xFFE0E040u);
  // Between the slots stands the panel, not a sign.
  EXPECT_NE(r.pixel(265 + 115 + 105, 135 + 50), 0xFFE0E040u);
  // The arrow between the value columns plays its loop.
  auto arrow = std::dynamic_pointer_cast<ui::BitmapMovie>(child(*w, "arrowEff"));
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->isPlaying());
  EXPECT_EQ(r.pixel(static_cast<int>(arrow->x()), static_cast<int>(arrow->y())),
            movies["assets/movie/view.strengthen.ArrowEff.as3Movie"].shade(arrow->currentFrame() - 1));
}

}  // namespace
}  // namespace view::strengthen::testing
