// The role strengthening window as a player meets it: opened by item name, its main button pressed on the
// stage, its request answered with reply records; and its PNG.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/model/rules/LineUp.h"
#include "game/view/cards/CardImages.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/strengthen/MaterialPicker.h"
#include "game/view/strengthen/RoleCardStrengthenPanel.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "tests/game/view/strengthen/StrengthenFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapMovie.h"

// fontconfig keeps its configuration for the life of the process (the text layout starts it on a thread
// of its own); one definition for this test program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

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
  // The window's one button: the automatic choice, then the strengthening.
  static std::shared_ptr<components::DisplayButton> mainOf(const RoleCardStrengthenPanel& w) {
    return named<components::DisplayButton>(w, "main");
  }
  void pressMain(const std::shared_ptr<RoleCardStrengthenPanel>& w) {
    auto button = mainOf(*w);
    ASSERT_TRUE(button);
    tapOn(*button);
  }
  SC_PACK_PLAYER_UPGRADE_CARD_RS success(uint32_t level) {
    SC_PACK_PLAYER_UPGRADE_CARD_RS rs;
    rs.moCard->miCardID = 100;
    rs.moCard->miCardTypeID = 1;
    rs.moCard->miCardLv = level;
    rs.moCard->miAdvSkillLv = 2;
    return rs;
  }
  // The success's movies, each in its own colour.
  void scriptEffects() {
    movies[std::string(keys::kMovieFireball)] = {4, 60, 40, 0xFFFF4010};
    movies[std::string(keys::kMovieBubble)] = {6, 120, 120, 0xFF40A0FF};
    movies[std::string(keys::kMovieFlame)] = {8, 200, 200, 0xFFFF8000};
    movies[std::string(keys::kMovieBarShine)] = {6, 475, 40, 0xFFFFFFA0};
    movies[std::string(keys::kMovieLevelUp)] = {10, 120, 60, 0xFFA040FF};
  }
  const std::vector<std::string> kShown = {"fireball", "bubbleEff", "flameEff", "shineEff", "valuePulse", "lvEff"};
  // The materials the six slots show, by their cards' ids.
  static std::vector<uint32_t> materialsShown(const view::strengthen::RoleCardStrengthenPanel& w) {
    std::vector<uint32_t> ids;
    for (int i = 0; i < 6; ++i)
      if (auto icon = view::testing::named(w, "slot" + std::to_string(i)))
        if (auto* card = dynamic_cast<view::cards::ICardImage*>(icon.get())) ids.push_back(card->values().serverId);
    return ids;
  }
  uint32_t level(uint32_t id) {
    return view::services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)))->level();
  }
};

TEST_F(RoleStrengthenTest, TheAutomaticChoiceThenAStrengtheningAppliesTheServersRecordOnce) {
  useTexts({{"GVSTX0020", "need %s"}, {"GVSTX0021", "offer %s"}});
  auto w = open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(materialsShown(*w).empty());
  EXPECT_TRUE(mainOf(*w)->enabled());
  pressMain(w);
  // Neither the locked card 3 nor the team card 4.
  EXPECT_EQ(materialsShown(*w), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(ids(temp().StrengthenRoleMaterialList()), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(w->preview().needGold, 10 * 10 * 2 * 8);
  // Each experience line is named for what it shows.
  EXPECT_EQ(view::testing::textOf(*w, "needExp").rfind("need ", 0), 0u) << view::testing::textOf(*w, "needExp");
  EXPECT_EQ(view::testing::textOf(*w, "offerExp").rfind("offer ", 0), 0u) << view::testing::textOf(*w, "offerExp");
  EXPECT_TRUE(sends.empty());

  pressMain(w);
  ASSERT_EQ(sends.size(), 1u);
  // u32 main card, u8 count, count × u32.
  EXPECT_EQ(sentBytes<CS_PACK_PLAYER_UPGRADE_CARD_RQ>(),
            (std::vector<uint8_t>{100, 0, 0, 0, 2, 1, 0, 0, 0, 2, 0, 0, 0}));
  EXPECT_FALSE(mainOf(*w)->enabled());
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

// Two materials on the manual clock: their fireballs start a slide apart, each followed by its bubble; the
// flame and the sound come when the last slide ends; on the turn after the flame's end the bar shines, the
// values pulse, the window unlocks (once) and the skill clip takes the level-up burst.
TEST_F(RoleStrengthenTest, ASuccessPlaysItsMoviesInOrderOnTheManualClock) {
  scriptEffects();
  auto w = open({1, 2});
  pressMain(w);
  const auto slot0 = child(*w, "slot0")->getBounds(w.get());
  auto rs = success(12);
  answer(rs);
  ASSERT_TRUE(w->playing());

  // The first fireball, turned toward the main card, one fireball width short of the icon's centre.
  auto fire = child(*w, "fireball");
  ASSERT_TRUE(fire);
  const double cx = slot0.x + slot0.width / 2, cy = slot0.y + slot0.height / 2;
  const double dx = cx - RoleCardStrengthenPanel::kCardX, dy = cy - RoleCardStrengthenPanel::kCardY;
  EXPECT_NEAR(fire->rotation(), std::atan(dy / dx) * 180 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(fire->x(), cx - dx / std::hypot(dx, dy) * 60, 1e-9);
  EXPECT_NEAR(fire->y(), cy - dy / std::hypot(dx, dy) * 60, 1e-9);

  const double frame = 1000.0 / 60;
  const auto shown = playFor(*w, 3000, kShown, [&] { return w->canClick(); });
  const auto all = whats(shown);
  SCOPED_TRACE(::testing::PrintToString(all));
  EXPECT_EQ(std::count(all.begin(), all.end(), "unlocked"), 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), "sound"), 1);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "s_shengji@音效"), 1);
  // A slide is 0.2 s; the next material starts at its end.
  const double second = when(shown, "+fireball", 1), flame = when(shown, "+flameEff");
  EXPECT_EQ(when(shown, "+fireball"), 0);
  EXPECT_GE(second, 200);
  EXPECT_LE(second, 200 + frame);
  EXPECT_GE(flame - second, 200);
  EXPECT_LE(flame - second, 200 + frame);
  EXPECT_EQ(when(shown, "sound"), flame);
  // Each bubble starts as its fireball goes.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(when(shown, "+bubbleEff", i), when(shown, "-fireball", i)) << i;
  // Nothing of the result shows before the flame's end; then, within a frame, all of it.
  const double end = when(shown, "-flameEff");
  EXPECT_GT(end, flame);
  for (const char* what : {"+shineEff", "+valuePulse", "unlocked"}) {
    EXPECT_GE(when(shown, what), end) << what;
    EXPECT_LE(when(shown, what), end + frame) << what;
  }
  // The values pulse 0.3 s up and 0.4 s back (a tween started in a callback moves from the next frame);
  // the skill clip grows 0.2 s, then the burst stands 0.08 s.
  EXPECT_GE(when(shown, "-valuePulse") - when(shown, "+valuePulse"), 700);
  EXPECT_LE(when(shown, "-valuePulse") - when(shown, "+valuePulse"), 700 + 3.5 * frame);
  EXPECT_NEAR(when(shown, "+lvEff") - when(shown, "+valuePulse"), 200, 2 * frame);
  EXPECT_NEAR(when(shown, "-lvEff") - when(shown, "+lvEff"), 80, 2 * frame);
  EXPECT_GT(when(shown, "-shineEff"), when(shown, "+shineEff"));

  // The window shows the card as it now stands, with an empty choice, and nothing of the show is left.
  EXPECT_FALSE(w->playing());
  EXPECT_EQ(w->preview().level, 12u);
  EXPECT_TRUE(materialsShown(*w).empty());
  EXPECT_TRUE(mainOf(*w)->enabled());
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(child(*w, "plus" + std::to_string(i))) << i;
  for (const auto& n : kShown) EXPECT_FALSE(child(*w, n)) << n;
  EXPECT_EQ(child(*w, "lvText")->scaleX(), 1);
  EXPECT_TRUE(child(*w, "oldLv")->visible());
  EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "数据.人物卡牌信息变化"), 1);
}

// The movies play at their own rates, and the reached values stand over the current column, the attack row
// on the current attack, while the current values hide.
TEST_F(RoleStrengthenTest, TheMoviesRatesAndTheValuePulsesPlace) {
  scriptEffects();
  auto w = open({1});
  pressMain(w);
  auto rs = success(12);
  answer(rs);
  EXPECT_EQ(std::dynamic_pointer_cast<ui::BitmapMovie>(
                std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child(*w, "fireball"))->getChildAt(0))
                ->FPS(),
            12);
  std::shared_ptr<rt::DisplayObject> pulse;
  for (int i = 0; i < 300 && !pulse; ++i) {
    stepFrames(1);
    if (auto flame = std::dynamic_pointer_cast<ui::BitmapMovie>(child(*w, "flameEff"))) {
      EXPECT_EQ(flame->FPS(), 12);
    }
    pulse = child(*w, "valuePulse");
  }
  ASSERT_TRUE(pulse);
  EXPECT_EQ(std::dynamic_pointer_cast<ui::BitmapMovie>(child(*w, "shineEff"))->FPS(), 12);
  const auto att = child(*w, "oldPAtt")->getBounds(w.get());
  EXPECT_NEAR(pulse->x(), att.x + att.width / 2, 1e-9);
  EXPECT_NEAR(pulse->y(), att.y + att.height / 2, 1e-9);
  auto group = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(pulse);
  ASSERT_EQ(group->numChildren(), 5);
  for (int i = 1; i < 5; ++i) EXPECT_LT(group->getChildAt(i - 1)->y(), group->getChildAt(i)->y()) << i;
  const auto middle = group->getChildAt(2)->getBounds(group.get());
  EXPECT_NEAR(middle.y + middle.height / 2, 0, 1);
  for (const char* old : {"oldLv", "oldHp", "oldPAtt", "oldMAtt", "oldSpeed"}) EXPECT_FALSE(child(*w, old)->visible()) << old;
  std::shared_ptr<ui::BitmapMovie> burst;
  for (int i = 0; i < 60 && !burst; ++i) {
    stepFrames(1);
    burst = std::dynamic_pointer_cast<ui::BitmapMovie>(child(*w, "lvEff"));
  }
  ASSERT_TRUE(burst);
  EXPECT_EQ(burst->FPS(), 30);
  EXPECT_NEAR(child(*w, "lvText")->scaleX(), RoleCardStrengthenPanel::kSkillGrow, 0.1);
  advanceWithFrames(1000);
  for (const char* old : {"oldLv", "oldHp", "oldPAtt", "oldMAtt", "oldSpeed"}) EXPECT_TRUE(child(*w, old)->visible()) << old;
}

// What the record changes decides which pulses play; without its movies the show still ends, at the last
// slide's end.
TEST_F(RoleStrengthenTest, ThePulsesFollowTheRecordAndMissingMoviesAreSkipped) {
  struct Case {
    const char* name;
    uint32_t level, skill;
    bool movies, valuePulse, burst;
  };
  const Case cases[] = {
      {"level and skill", 12, 2, true, true, true},
      {"the same level, the skill up", 10, 2, true, false, true},
      {"the level up, the same skill", 12, 1, true, true, false},
      {"nothing changed", 10, 1, true, false, false},
      {"no movies", 12, 2, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    movies.clear();
    if (c.movies) scriptEffects();
    ownCard(1, 10, 1);
    view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->setLevel(10);
    view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->setActiveSkillLv(1);
    auto w = open({1});
    pressMain(w);
    auto rs = success(c.level);
    rs.moCard->miAdvSkillLv = c.skill;
    answer(rs);
    const auto shown = playFor(*w, 2500, kShown, [&] { return w->canClick(); });
    const auto all = whats(shown);
    EXPECT_EQ(std::count(all.begin(), all.end(), "+valuePulse"), c.valuePulse ? 1 : 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "+lvEff"), c.burst ? 1 : 0);
    EXPECT_EQ(std::count(all.begin(), all.end(), "unlocked"), 1);
    if (!c.movies) {
      EXPECT_GE(when(shown, "unlocked"), 200);
      EXPECT_LE(when(shown, "unlocked"), 200 + 3.5 * 1000.0 / 60);
    }
    EXPECT_FALSE(w->playing());
    close(w);
    advanceWithFrames(50);
  }
}

// While the success plays the window takes nothing: no second strengthening, no picker, no return.
TEST_F(RoleStrengthenTest, NothingStartsWhileASuccessPlays) {
  scriptEffects();
  auto w = open({1, 2});
  pressMain(w);
  auto rs = success(12);
  answer(rs);
  advanceWithFrames(300);
  ASSERT_TRUE(w->playing());
  EXPECT_FALSE(mainOf(*w)->enabled());
  pressMain(w);
  tapAt(RoleCardStrengthenPanel::kSlotX + 2 * RoleCardStrengthenPanel::kSlotDX + 50, RoleCardStrengthenPanel::kSlotY + 50);
  tapOn(*child(*w, "back"));
  advanceWithFrames(50);
  EXPECT_EQ(sends.size(), 1u);
  EXPECT_TRUE(w->parent());
  EXPECT_FALSE(shownOnStage<MaterialPicker>());
  EXPECT_TRUE(prompts.empty());
  advanceWithFrames(2500);
  EXPECT_FALSE(w->playing());
  // Idle again: the main button makes the automatic choice (of which nothing is left here).
  pressMain(w);
  EXPECT_EQ(sends.size(), 1u);
  EXPECT_EQ(prompts, std::vector<std::string>{"strengthenNoMaterial"});
}

// Closed at any point of the show, the window leaves nothing playing, gives its icons back whole, and what
// was pending of the show does nothing afterwards: the record stays applied once.
TEST_F(RoleStrengthenTest, ClosingMidShowEndsItWithoutTrace) {
  for (const double at : {100.0, 700.0, 1550.0}) {
    SCOPED_TRACE(at);
    scriptEffects();
    bridges.clear();
    ownCard(1, 10, 1);
    view::services().info().roleCard().getItem("serverId", rt::Value(100.0))->setActiveSkillLv(1);
    auto w = open({1});
    pressMain(w);
    auto rs = success(12);
    answer(rs);
    advanceWithFrames(at);
    auto icon = child(*w, "slot0");
    close(w);
    EXPECT_FALSE(w->playing());
    for (const auto& n : kShown) EXPECT_FALSE(child(*w, n)) << n;
    if (icon) {
      EXPECT_EQ(icon->alpha(), 1);
    }
    const auto shown = playFor(*w, 2000, kShown, [] { return false; });
    EXPECT_TRUE(shown.empty()) << ::testing::PrintToString(whats(shown));
    EXPECT_EQ(std::count(bridges.begin(), bridges.end(), "数据.人物卡牌信息变化"), 1);
    auto again = open();
    EXPECT_TRUE(again->canClick());
    EXPECT_FALSE(again->playing());
    EXPECT_EQ(child(*again, "lvText")->scaleX(), 1);
    close(again);
    advanceWithFrames(50);
  }
}

// Mid-show at 0.3 s: the first icon has left its slot, the second fireball flies over the second slide, the
// empty slot keeps its sign.
TEST_F(RoleStrengthenTest, SnapshotMidShow) {
  useTexts({{"GVSTX0007", "%s"}, {"GVSTX0008", "%s"}, {"GVSTX0001", "Level"}, {"GVSBT0001", "Strengthen"}});
  art["art/plusIcon.png"] = {48, 48, 0xFFE0E040};
  scriptEffects();
  auto w = open({1, 2});
  stage->setColor(0x101010);
  pressMain(w);
  auto rs = success(12);
  answer(rs);
  advanceWithFrames(300);
  auto& r = snap("strengthen_role_success.png");
  EXPECT_NE(r.pixel(265 + 50, 135 + 30), 0xFF22AA22u);  // slot 0 left
  EXPECT_EQ(r.pixel(265 + 230 + 50, 135 + 50), 0xFFE0E040u);  // slot 2's sign
  std::vector<std::shared_ptr<rt::DisplayObjectContainer>> fires;
  for (int i = 0; i < w->numChildren(); ++i)
    if (w->getChildAt(i)->name() == "fireball") fires.push_back(std::dynamic_pointer_cast<rt::DisplayObjectContainer>(w->getChildAt(i)));
  ASSERT_EQ(fires.size(), 2u);
  auto movie = std::dynamic_pointer_cast<ui::BitmapMovie>(fires.back()->getChildAt(0));
  const auto at = fires.back()->localToGlobal({0, 0});
  EXPECT_EQ(r.pixel(static_cast<int>(at.x), static_cast<int>(at.y)),
            movies[std::string(keys::kMovieFireball)].shade(movie->currentFrame() - 1));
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

TEST_F(RoleStrengthenTest, ARefusalKeepsEverythingAndAWrongReplyBringsBackTheLogin) {
  auto w = open({1});
  pressMain(w);
  SC_PACK_PLAYER_UPGRADE_CARD_RS refused;
  refused.miResult = 7;
  answer(refused);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{7});
  EXPECT_TRUE(owns(1));
  EXPECT_EQ(level(100), 10u);
  EXPECT_EQ(view::services().info().user().gold(), 10000);
  EXPECT_TRUE(mainOf(*w)->enabled());
  EXPECT_EQ(materialsShown(*w), std::vector<uint32_t>{1});

  pressMain(w);
  ASSERT_EQ(sends.size(), 2u);
  expectErrorLine("升级角色卡牌返回错误，包ID没有对应上");
  auto rs = success(12);
  answer(rs, 99);
  EXPECT_EQ(recorder->socketIdErrors, 1);
  EXPECT_TRUE(owns(1));
  EXPECT_EQ(level(100), 10u);
  EXPECT_FALSE(mainOf(*w)->enabled()) << "locked under the login window";
}

TEST_F(RoleStrengthenTest, AHandedOverCardThatMayNotBeConsumedIsDropped) {
  auto w = open({1, 3, 4, 100, 77, 2});
  EXPECT_EQ(materialsShown(*w), (std::vector<uint32_t>{1, 2}));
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
    advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
    auto w = open(c.materials);
    pressMain(w);
    EXPECT_EQ(prompts, c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
    EXPECT_EQ(sends.size(), c.sends ? 1u : 0u);
    if (c.prompt && std::string(c.prompt) == "strengthenHasSuperCards") {
      confirmPrompt();
      EXPECT_EQ(sends.size(), 1u);
    }
    if (!sends.empty()) giveUp<CS_PACK_PLAYER_UPGRADE_CARD_RQ>();  // ended: the next case's press is its own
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
