// The role card evolution window as a player meets it: opened by item name with the card in the scratch
// record, its slots filled automatically, pressed on the stage, its request answered with reply records,
// the animation played on the manual clock; and its PNG.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/model/rules/Evolution.h"
#include "game/model/rules/LineUp.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/RoleCardEvolutionPanel.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"

namespace view::evolution::testing {
namespace {

using game::net::CS_PACK_PLAYER_EVOLVE_CARD_RQ;
using game::net::SC_PACK_PLAYER_EVOLVE_CARD_RS;
using State = RoleCardEvolutionPanel::State;
using view::testing::named;

class RoleEvolutionTest : public view::strengthen::testing::StrengthenFixture {
 protected:
  RoleEvolutionTest() {
    cardType(1, {{"Cquality", 3}, {"Clvcap", 50}, {"Cleadership", 10}, {"Cphy", 50}, {"CphyAdd", 20},
                 {"CHpflair", 200}, {"Chp", 500}, {"Cjinhua", 1}, {"Cqualitymax", 4}});
    cardType(2, {{"Cquality", 4}, {"Clvcap", 60}, {"Cleadership", 16}, {"Cphy", 60}, {"CphyAdd", 30},
                 {"CHpflair", 250}, {"Chp", 600}});
    cardType(3, {{"Cquality", 1}, {"Cmenpai", 2}});
    recipe_ = rows.upsert("cardRoleEvolution", "card_ID", rt::Value(1),
                          {{"card_lv", 10}, {"target_card_ID", 2}, {"level_change", 1}, {"material1_type", 1},
                           {"material1_ID", 3}, {"material2_type", 7}, {"material2_ID", 900}, {"material2_num", 10},
                           {"tael", 100}});
    rows.add("fragmentCompose", {{"Itemid", 900}, {"Type", 1}, {"Cardid", 3}});
    auto main = ownCard(100, 1, 10);
    main.setPhy(100);
    main.setHealth(1000);
    ownCard(101, 3, 1);
    ownItem(70, 900, 1, 7);
    view::services().info().props().getItem("serverId", rt::Value(70.0))->setCount(12);
    auto user = view::services().info().user();
    user.setGold(1000);
    user.setConsumption(95);
    user.setConsumptionMax(100);
    tablesReady();
    // The bag's notice, which the shared fixture does not hear.
    frame::g::event().addEventBridge(rt::Value(probe), "数据.背包材料数量变化", rt::makeFunction([this](rt::Args) -> rt::Value {
      bridges.push_back("数据.背包材料数量变化");
      return rt::Value();
    })).release();
    // The picker and the pop-ups are other features' items.
    expectErrorLine("[事件桥:弹出窗口]获取失败");
    movies[std::string(keys::kMovieTail)] = {3, 40, 40, 0xFF40F040};
    movies[std::string(keys::kMovieShine)] = {3, 80, 80, 0xFFF0F040};
  }
  std::shared_ptr<RoleCardEvolutionPanel> open(uint32_t id = 100) {
    temp().setEvolveRoleCardId(id);
    auto w = std::dynamic_pointer_cast<RoleCardEvolutionPanel>(push("view_roleCardEvolutionPanel"));
    advanceWithFrames(50);
    return w;
  }
  // The confirm button under the slots, found by its name.
  static std::shared_ptr<components::DisplayButton> confirmOf(const CardEvolutionPanel& w) {
    return named<components::DisplayButton>(w, "confirm");
  }
  // The pulsing plus sign over the main card once an evolution is done.
  static std::shared_ptr<rt::DisplayObject> plusOf(const CardEvolutionPanel& w) { return named(w, "plusSign"); }
  void place(uint32_t k, uint32_t id) {
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, k, id);
  }
  SC_PACK_PLAYER_EVOLVE_CARD_RS success() {
    SC_PACK_PLAYER_EVOLVE_CARD_RS rs;
    rs.moCard->miCardID = 100;
    rs.moCard->miCardTypeID = 2;
    rs.moCard->miCardLv = 1;
    rs.moCard->moCardCambatBaseInfo->miPotential = 7;
    return rs;
  }
  // The top of the slot row, where the window draws its first slot.
  static double slotTop(const RoleCardEvolutionPanel& w) { return view::testing::named(w, "slot0")->y(); }
  void press(const std::shared_ptr<RoleCardEvolutionPanel>& w, double x, double y) {
    const auto at = w->localToGlobal({x, y});
    tapAt(at.x, at.y);
    advanceWithFrames(20);
  }
  std::shared_ptr<rt::Object> recipe_;
};

TEST_F(RoleEvolutionTest, PreviewLevelsAndHints) {
  auto w = open();
  ASSERT_TRUE(w);
  // Bonus 300 and trained points 30 stay: 93 x 2.5 + 600 + 300, cut.
  EXPECT_EQ(w->previewLevel(), 1);
  EXPECT_EQ(w->preview().health, 1132);
  struct Case {
    int change;
    int64_t level;
  };
  for (const auto& c : {Case{60, 60}, Case{0, 50}, Case{-10, 40}}) {
    recipe_->set("level_change", c.change);
    close(w);
    advanceWithFrames(20);
    w = open();
    EXPECT_EQ(w->previewLevel(), c.level) << c.change;
  }
  auto read = [&](uint32_t id) { return *rows.read().cardRole().getItem("card_id", rt::Value(static_cast<double>(id))); };
  struct Hint {
    int q, t, q2, t2, max;
    std::string_view id;
  };
  for (const auto& h : {Hint{3, 0, 4, 0, 0, "GVETX1002"}, Hint{5, 3, 5, 4, 0, "GVETX1003"}, Hint{5, 5, 5, 5, 5, "GVETX1006"},
                        Hint{2, 0, 3, 0, 2, ""}}) {
    cardType(40, {{"Cquality", h.q}, {"CtupoLV", h.t}, {"Cqualitymax", h.max}});
    cardType(41, {{"Cquality", h.q2}, {"CtupoLV", h.t2}});
    EXPECT_EQ(model::rules::evolutionHint(read(40), read(41)), h.id);
  }
}

TEST_F(RoleEvolutionTest, SlotsFillThemselvesAndPressesFollowTheReadyTest) {
  auto w = open();
  ASSERT_EQ(w->slots().size(), 2u);
  EXPECT_EQ(w->slots()[0].card.miPropsID, 101u);
  EXPECT_EQ(w->slots()[1].card.miPropsID, 70u);
  EXPECT_EQ(ids(temp().EvolveRoleMaterialList()), (std::vector<uint32_t>{101, 70}));
  EXPECT_EQ(w->consumption(), (std::vector<uint32_t>{101, 70}));
  EXPECT_TRUE(confirmOf(*w)->enabled());

  // A press past the last slot only resets the index; the slot index is int((x - 60) / 105).
  temp().setEvolveRoleMaterialIndex(4);
  press(w, 60 + 105 * 3 + 10, slotTop(*w) + 50);
  EXPECT_EQ(temp().EvolveRoleMaterialIndex(), 0u);
  EXPECT_TRUE(w->parent());
  // A card slot while ready: the window gives way to the picker, which edits slot 0.
  std::vector<std::string> opened;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([&](rt::Args a) {
    opened.push_back(a.empty() ? "" : a[0].toString());
  })).release();
  press(w, 60 + 10, slotTop(*w) + 50);
  EXPECT_EQ(temp().EvolveRoleMaterialIndex(), 0u);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), "view_roleEvolutionSelectPanel");
}

TEST_F(RoleEvolutionTest, ProtectionComesBeforeLeadershipAndOnlyTheMainLineUpAsks) {
  place(1, 100);
  view::services().info().roleCard().getItem("serverId", rt::Value(101.0))->setProtect(true);
  auto w = open();
  tapOn(*confirmOf(*w));
  EXPECT_EQ(prompts, std::vector<std::string>{"evolutionProtect"});
  EXPECT_TRUE(sends.empty());
  view::services().info().roleCard().getItem("serverId", rt::Value(101.0))->setProtect(false);

  struct Case {
    uint32_t place;
    int leadership;
    bool asks;
  };
  for (const auto& c : {Case{1, 16, true}, Case{1, 15, false}, Case{6, 30, false}, Case{0, 30, false}}) {
    SCOPED_TRACE(c.leadership);
    place(1, 0);
    place(6, 0);
    if (c.place) place(c.place, 100);
    cardType(2, {{"Cleadership", c.leadership}});
    prompts.clear();
    sends.clear();
    close(w);
    advanceWithFrames(20);
    w = open();
    advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
    tapOn(*confirmOf(*w));
    EXPECT_EQ(prompts.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(sends.size(), c.asks ? 0u : 1u);
    if (!sends.empty()) giveUp<CS_PACK_PLAYER_EVOLVE_CARD_RQ>();  // ended: the next case's press is its own
  }
  // The request: the card, a count byte and the ids.
  const auto bytes = sentBytes<CS_PACK_PLAYER_EVOLVE_CARD_RQ>();
  EXPECT_EQ(bytes, (std::vector<uint8_t>{100, 0, 0, 0, 2, 101, 0, 0, 0, 70, 0, 0, 0}));
}

TEST_F(RoleEvolutionTest, ASuccessPlaysFiveGhostsAndUpdatesTheModelsOnce) {
  place(9, 100);
  equipType(20, {{"Type", 0}});
  tablesReady();
  ownItem(60, 20, 1);  // worn by the consumed card
  view::services().info().props().getItem("serverId", rt::Value(60.0))->setOwnerId(101);
  view::services().info().roleCard().getItem("serverId", rt::Value(101.0))->setEquipIDList(array({60, 0, 0, 0, 0, 0}));
  auto w = open();
  tapOn(*confirmOf(*w));
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(w->state(), State::Requesting);
  const size_t mark = bridges.size();
  auto rs = success();
  rs.moCard->miCardID = 555;  // the server may hand the card a new id
  answer(rs);
  EXPECT_EQ(w->state(), State::Evolving);
  // The reply is in the player's state at once: charged, unequipped, the materials gone; the window plays it.
  EXPECT_EQ(view::services().info().user().gold(), 900);
  EXPECT_EQ(view::services().info().props().getItem("serverId", rt::Value(60.0))->ownerId(), 0u);
  EXPECT_FALSE(owns(101));
  // Presses while playing do nothing.
  press(w, 60, 150);
  EXPECT_TRUE(w->parent());
  advanceWithFrames(4000);
  EXPECT_EQ(w->ghostsShown(), 5);
  EXPECT_EQ(w->state(), State::Done);
  EXPECT_EQ(view::services().info().props().getItem("serverId", rt::Value(70.0))->count(), 2u);
  EXPECT_EQ(model::rules::slotCard(view::services().info().team(), 9), 555u);
  const std::vector<std::string> notices = {"数据.人物卡牌信息变化", "数据.人物卡牌数量变化", "数据.装备卡牌信息变化",
                                            "数据.装备卡牌数量变化", "数据.背包材料数量变化"};
  std::vector<std::string> heard;
  for (const auto& b : since(mark))
    if (b.rfind("数据.", 0) == 0) heard.push_back(b);
  EXPECT_EQ(heard, notices);
  EXPECT_TRUE(plusOf(*w));
  EXPECT_FALSE(confirmOf(*w)->enabled());
  EXPECT_TRUE(ids(temp().EvolveRoleMaterialList()).empty());
  // Leaving afterwards updates nothing again.
  close(w);
  advanceWithFrames(20);
  heard.clear();
  for (const auto& b : since(mark))
    if (b.rfind("数据.", 0) == 0) heard.push_back(b);
  EXPECT_EQ(heard.size(), 5u);
}

TEST_F(RoleEvolutionTest, LeavingDuringTheAnimationOrBeforeTheReplyAppliesOnceAndAnExactStackLeaves) {
  view::services().info().props().getItem("serverId", rt::Value(70.0))->setCount(10);
  auto w = open();
  tapOn(*confirmOf(*w));
  const size_t mark = bridges.size();
  auto ok = success();
  answer(ok);
  close(w);  // through a bottom-bar tab, say
  advanceWithFrames(4000);
  EXPECT_FALSE(owns(101));
  EXPECT_FALSE(view::services().info().props().getItem("serverId", rt::Value(70.0)));
  const auto heard = since(mark);
  EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](const auto& b) { return b.rfind("数据.", 0) == 0; }), 5);
  EXPECT_FALSE(plusOf(*w));

  // A reply that finds the window gone applies at once.
  ownCard(102, 3, 1);
  ownItem(71, 900, 1, 7);
  view::services().info().props().getItem("serverId", rt::Value(71.0))->setCount(12);
  auto again = view::services().info().roleCard().getItem("serverId", rt::Value(100.0));
  again->setPlanId(1);
  again->setLevel(10);
  w = open();
  tapOn(*confirmOf(*w));
  close(w);
  advanceWithFrames(20);
  auto late = success();
  answer(late);
  EXPECT_FALSE(owns(102));
  EXPECT_EQ(view::services().info().props().getItem("serverId", rt::Value(71.0))->count(), 2u);
}

TEST_F(RoleEvolutionTest, TwoSlotsOnOneStackEmptyItWithoutWrapping) {
  recipe_->set("material3_type", 7);
  recipe_->set("material3_ID", 900);
  recipe_->set("material3_num", 10);
  auto w = open();
  ASSERT_EQ(w->consumption(), (std::vector<uint32_t>{101, 70, 70}));
  ASSERT_TRUE(confirmOf(*w)->enabled());
  tapOn(*confirmOf(*w));  // the middle slot's count text reaches down to the button
  ASSERT_EQ(sends.size(), 1u) << ::testing::PrintToString(prompts) << ::testing::PrintToString(bridges);
  auto ok = success();
  answer(ok);
  advanceWithFrames(4000);
  EXPECT_FALSE(view::services().info().props().getItem("serverId", rt::Value(70.0)));
}

TEST_F(RoleEvolutionTest, RefusalsShortBodiesAndWrongIds) {
  expectErrorLine("解二进制包readByte出错");
  expectErrorLine("进化角色卡牌返回错误，包ID没有对应上99!=16");
  auto w = open();
  tapOn(*confirmOf(*w));
  SC_PACK_PLAYER_EVOLVE_CARD_RS refused;
  refused.miResult = 3;
  answer(refused);
  EXPECT_EQ(w->state(), State::Editing);
  EXPECT_TRUE(confirmOf(*w)->enabled());
  EXPECT_EQ(view::services().info().user().gold(), 1000);

  // A success cut short is no success: nothing changes.
  tapOn(*confirmOf(*w));
  answerRaw<CS_PACK_PLAYER_EVOLVE_CARD_RQ>(16, {0, 0, 0, 0, 9, 0, 0, 0});
  EXPECT_TRUE(owns(101));
  EXPECT_EQ(view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->planId(), 1u);
  EXPECT_TRUE(confirmOf(*w)->enabled());

  // A reply of another id: the login window comes back and nothing changes.
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  tapOn(*confirmOf(*w));
  auto rs = success();
  answer(rs, 99);
  EXPECT_EQ(recorder->socketIdErrors, 1);
  EXPECT_TRUE(owns(101));
  EXPECT_FALSE(confirmOf(*w)->enabled()) << "locked under the login window";
}

TEST_F(RoleEvolutionTest, TheGreyedConfirmButtonSaysWhatIsMissing) {
  useTexts({{"GVEBA0002", "materials short"}, {"GVEBA0003", "level %s"}});
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string said;  // the alert's text, or the catalogue's prompt
  };
  const Case cases[] = {
      {"a stack short of its ten", [] { view::services().info().props().getItem("serverId", rt::Value(70.0))->setCount(3); },
       "materials short"},
      {"below the recipe's level", [] { view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->setLevel(9); },
       "level 10"},
      {"silver short", [] { view::services().info().user().setGold(99); }, "silverNotEnoughAlert"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    auto w = open();
    ASSERT_FALSE(confirmOf(*w)->enabled());
    recorder->alerts.clear();
    prompts.clear();
    tapOn(*confirmOf(*w));
    advanceWithFrames(5);
    EXPECT_TRUE(sends.empty());
    const std::string said = !recorder->alerts.empty() ? recorder->alerts.back().content : prompts.empty() ? "" : prompts.back();
    EXPECT_EQ(said, c.said);
    close(w);
    advanceWithFrames(20);
    view::services().info().props().getItem("serverId", rt::Value(70.0))->setCount(12);
    view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->setLevel(10);
    view::services().info().user().setGold(1000);
  }
}

TEST_F(RoleEvolutionTest, AMissingRecipeClosesTheWindow) {
  ownCard(200, 3, 1);
  auto w = open(200);
  EXPECT_FALSE(w && w->parent());
}

TEST_F(RoleEvolutionTest, Snapshot) {
  useTexts({{"GVSTX0007", "%s"}, {"GVSTX0008", "%s"}, {"GVEBT0001", "Evolve"}});
  art["art/empty.png"] = {94, 94, 0xFF505050};
  stage->setColor(0x101010);
  ownCard(300, 3, 1);
  cardType(4, {{"Cquality", 1}});
  recipe_->set("material3_type", 1);
  recipe_->set("material3_ID", 4);  // nobody holds a type 4: greyed
  auto w = open();
  auto& r = snap("evolution_role_window.png");
  const int top = static_cast<int>(w->localToGlobal({0, slotTop(*w)}).y);
  EXPECT_EQ(r.pixel(60 + 50, top + 30), 0xFF22AA22u);              // slot 0: the card's head
  EXPECT_EQ(r.pixel(60 + 210 + 50, top + 50), 0xFF505050u);        // slot 2: the grey cover
  EXPECT_NE(r.pixel(60 + 105 + 50, top + 50), 0xFF505050u);        // slot 1 is satisfied
}

}  // namespace
}  // namespace view::evolution::testing
