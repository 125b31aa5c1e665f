// Card inheritance as a player meets it: the picker's candidates and its hand-back, the window's preview,
// the question its button asks, the request as bytes and a success applied once; the return zone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/model/info_arena.h"
#include "game/model/rules/LineUp.h"
#include "game/net/card.h"
#include "game/view/chuancheng/ChuanchengFukaPanel.h"
#include "game/view/chuancheng/ChuanchengMaterialCard.h"
#include "game/view/chuancheng/ChuanchengKeys.h"
#include "game/view/chuancheng/ChuanchengPanel.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/mainstage/VXStage.h"
#include "tests/game/view/bag/BagFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapMovie.h"

namespace view::bag::testing {
namespace {

using chuancheng::ChuanchengFukaPanel;
using chuancheng::ChuanchengMaterialCard;
using chuancheng::ChuanchengPanel;
using view::testing::named;

class ChuanchengTest : public BagFixture {
 protected:
  ChuanchengTest() {
    cardType(1, {{"Cquality", 4}, {"Cjie1234", 1}, {"CtupoLV", 2}, {"CHskill", 500}, {"CSskill", 2}, {"Cleadership", 10}});
    cardType(2, {{"Cquality", 4}, {"Cjie1234", 2}, {"CtupoLV", 4}, {"CHskill", 500}});
    cardType(3, {{"Cquality", 5}, {"Cjie1234", 2}, {"CtupoLV", 4}});
    rows.add("chuanchengduiying", {{"rare_master", 1}, {"rare_next", 2}, {"lose_lv", 1}, {"tael_ratio", 300}});
    rows.add("skillActive", {{"id", 500}, {"Lvmax", 10}, {"Name", 1}});
    auto main = ownCard(100, 1, 10);
    ownCard(101, 2, 20).setZhenFaSkillsId(0);
    ownCard(102, 2, 20);    // locked
    ownCard(103, 2, 20);    // a reserve
    ownCard(104, 3, 20);    // another quality
    view::services().info().roleCard().getItem("serverId", rt::Value(102.0))->setProtect(true);
    equipType(50, {{"quality", 3}, {"Type", 0}});
    ownItem(200, 50, 1);
    view::services().info().props().getItem("serverId", rt::Value(200.0))->setOwnerId(101);
    view::services().info().roleCard().getItem("serverId", rt::Value(101.0))->setEquipIDList(array({200}));
    auto team = view::services().info().team();
    model::rules::setSlotCard(team, 7, 103);
    view::services().info().user().setGold(1000);
    tablesReady();
    auto r = record();
    r.setMain_server_id(100);
    r.setState(1);
    r.setShentong(true);
    r.setZhenfa(true);
  }
  model::ChuanchengModel record() { return view::services().info().chuancheng(); }
  std::shared_ptr<ChuanchengPanel> openPanel() {
    auto w = std::dynamic_pointer_cast<ChuanchengPanel>(push("view_chuanchengPanel"));
    advanceWithFrames(10);
    return w;
  }
  static std::shared_ptr<components::DisplayIcoButton> inheritButton(const ChuanchengPanel& w) {
    return named<components::DisplayIcoButton>(w, "inherit");
  }
  void tapInherit(const ChuanchengPanel& w) {
    auto button = inheritButton(w);
    ASSERT_TRUE(button);
    tapOn(*button);
  }
  // The material slot's pulsing plus sign and turning ring, each a holder scaled or turned about its centre.
  static std::shared_ptr<rt::Sprite> plus(const ChuanchengPanel& w) { return named<rt::Sprite>(w, "plus"); }
  static std::shared_ptr<rt::Sprite> ring(const ChuanchengPanel& w) { return named<rt::Sprite>(w, "ring"); }
  // The success effect's movie standing on the window now; null between steps and after the end.
  static std::shared_ptr<ui::BitmapMovie> effect(const ChuanchengPanel& w) {
    for (const char* name : {"fireball", "bubble", "flame"})
      if (auto movie = named<ui::BitmapMovie>(w, name)) return movie;
    return nullptr;
  }
};

// The window stands at the stage's top: its title's plate stands whole below the edge.
TEST_F(ChuanchengTest, TheTitlePlateStandsWholeOnTheStage) {
  auto w = openPanel();
  ASSERT_TRUE(w);
  auto plate = named(*w, "plate");
  ASSERT_TRUE(plate);
  EXPECT_GE(plate->getBounds(nullptr).y, 0);
}

TEST_F(ChuanchengTest, ThePickerListsTheSameQualityOutsideTheLineUpAndHandsBack) {
  EXPECT_EQ(ChuanchengFukaPanel::candidates(view::services().info(), rows.read(), 100), (std::vector<uint32_t>{101, 102}));
  auto picker = std::dynamic_pointer_cast<ChuanchengFukaPanel>(push("view_chuanchengFukaPanel"));
  advanceWithFrames(10);
  ASSERT_TRUE(picker);
  // A row's tap picks: the confirm says so and picks nothing.
  auto confirm = named<components::DisplayButton>(*picker, "confirm");
  ASSERT_TRUE(confirm);
  tapOn(*confirm);
  ASSERT_FALSE(recorder->toasts.empty());
  EXPECT_EQ(recorder->toasts.back(), "GVSTI0005");
  EXPECT_EQ(record().material_server_id(), 0);
  // The locked row does nothing outside its icon; its icon shows the card.
  tapList(*named<ui::ScrollPaneContent>(*picker, "list"), 300, 115 + 40);
  EXPECT_EQ(record().state(), 1);
  tapList(*named<ui::ScrollPaneContent>(*picker, "list"), 120, 115 + 40);
  EXPECT_EQ(opened.back(), "displaySelfHeroCard");
  // The card stands over the list: the player closes it, then picks.
  close(main->modleWindow("displaySelfHeroCard"));
  advanceWithFrames(view::kSecondTapMs + 100);
  tapList(*named<ui::ScrollPaneContent>(*picker, "list"), 300, 40);
  EXPECT_EQ(record().material_server_id(), 101);
  EXPECT_EQ(record().state(), 2);
  EXPECT_FALSE(record().zhenfa());  // the material card has no formation skill
  EXPECT_EQ(opened.back(), "view_chuanchengPanel");
}

// A row's tap hands back at once, and the bottom bar the inheritance window shows rises where the picker's
// confirm stood: until it rests, a finger that goes on to the confirm opens no tab the player has not seen.
TEST_F(ChuanchengTest, TheBarRisingWhereThePickersConfirmStoodTakesNoTapUntilItRests) {
  auto picker = std::dynamic_pointer_cast<ChuanchengFukaPanel>(push("view_chuanchengFukaPanel"));
  advanceWithFrames(10);
  ASSERT_TRUE(picker);
  auto confirm = named<components::DisplayButton>(*picker, "confirm");
  ASSERT_TRUE(confirm);
  const rt::Rectangle box = confirm->getBounds(stage.get());
  const double x = box.x + box.width / 2, y = box.y + box.height / 2;
  EXPECT_FALSE(view::testing::reachedAt(*stage, *endBar, x, y)) << "the picker hides the bar";
  // The bar's ground, which its art gives the program, across its whole band.
  endBar->graphics().beginFill(0x203040);
  endBar->graphics().drawRect(0, 0, 640, VXStage::kEndHeight);
  endBar->graphics().endFill();
  tapList(*named<ui::ScrollPaneContent>(*picker, "list"), 300, 40);
  ASSERT_EQ(opened.back(), "view_chuanchengPanel");
  ASSERT_TRUE(endBar->stage());
  EXPECT_FALSE(view::testing::reachedAt(*stage, *endBar, x, y)) << "the bar as it rises";
  advanceWithFrames(500);
  EXPECT_TRUE(view::testing::reachedAt(*stage, *endBar, x, y)) << "the bar at rest";
}

// The picker's list ends above the band its confirm stands in.
TEST_F(ChuanchengTest, ThePickersConfirmTakesATapAcrossItsWholeFace) {
  art["art/btn_a_2.png"] = {80, 30};  // the pack's size
  auto picker = std::dynamic_pointer_cast<ChuanchengFukaPanel>(push("view_chuanchengFukaPanel"));
  advanceWithFrames(10);
  ASSERT_TRUE(picker);
  auto confirm = named<components::DisplayButton>(*picker, "confirm");
  ASSERT_TRUE(confirm);
  EXPECT_TRUE(view::testing::reachedAcross(*stage, *confirm));
}

TEST_F(ChuanchengTest, APooledRowShowsItsNextCardInFull) {
  auto row = ChuanchengMaterialCard::create();
  row->setRow({.serverId = 102, .isLock = true, .canSelect = false});
  EXPECT_TRUE(row->lock());
  EXPECT_FALSE(named(*row, "box"));
  row->removeHandler();
  row->setRow({.serverId = 101});
  EXPECT_FALSE(row->lock());
  EXPECT_TRUE(named(*row, "box"));
  EXPECT_TRUE(row->canSelect());
}

TEST_F(ChuanchengTest, TheButtonAsksAndASuccessConsumesTheMaterialOnce) {
  record().setMaterial_server_id(101);
  record().setState(2);
  auto w = openPanel();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->price(), 300u);
  EXPECT_EQ(w->preview().stage, 3);  // 2 against 4 less 1
  EXPECT_EQ(w->afterTexts(), 4u);
  // A stage change, no formation lost, no leadership: sent at once, with both toggles (type 3).
  tapInherit(*w);
  ASSERT_EQ(sends.size(), 1u);
  EXPECT_EQ(sentBytes<game::net::CS_PACK_CARD_CULTURAL_RQ>(), (std::vector<uint8_t>{100, 0, 0, 0, 101, 0, 0, 0, 3}));
  game::net::SC_PACK_CARD_CULTURAL_RS rs;
  rs.miCardInfo->miCardID = 100;
  rs.miCardInfo->miCardTypeID = 1;
  rs.miCardInfo->miCardLv = 20;
  const size_t from = bridges.size();
  answer(rs);
  EXPECT_FALSE(owns(101));
  EXPECT_EQ(prop(200)->ownerId(), 0u);
  EXPECT_EQ(view::services().info().user().gold(), 700);
  EXPECT_EQ(record().state(), 1);
  EXPECT_EQ(record().material_server_id(), 0);
  EXPECT_TRUE(record().shentong());
  EXPECT_TRUE(record().zhenfa());
  const auto after = since(from);
  EXPECT_EQ(std::count(after.begin(), after.end(), "数据.人物卡牌信息变化"), 1);
  EXPECT_EQ(w->afterTexts(), 0u);
  EXPECT_EQ(w->price(), 0u);
}

// With the material slot still empty the button says what it waits for and sends nothing.
TEST_F(ChuanchengTest, TheButtonBeforeAMaterialCardSaysWhatItWaitsFor) {
  auto w = openPanel();
  ASSERT_TRUE(w);
  recorder->toasts.clear();
  tapInherit(*w);
  EXPECT_TRUE(sends.empty());
  EXPECT_EQ(recorder->toasts, (std::vector<std::string>{"GVSTI0005"}));
}

TEST_F(ChuanchengTest, TooLittleSilverAsksNothingOfTheServer) {
  view::services().info().user().setGold(299);
  record().setMaterial_server_id(101);
  auto w = openPanel();
  tapInherit(*w);
  EXPECT_TRUE(sends.empty());
  ASSERT_TRUE(topAlert());
  view::services().info().user().setGold(300);  // exactly the price: no silver alert
  pressAlert(0);
  tapInherit(*w);
  EXPECT_EQ(sends.size(), 1u);
}

TEST_F(ChuanchengTest, ASuccessWhoseMaterialHasGoneStillChargesAndResets) {
  record().setMaterial_server_id(101);
  auto w = openPanel();
  tapInherit(*w);
  ASSERT_EQ(sends.size(), 1u);
  view::services().info().roleCard().delItem("serverId", rt::Value(101.0));
  game::net::SC_PACK_CARD_CULTURAL_RS rs;
  rs.miCardInfo->miCardID = 100;
  rs.miCardInfo->miCardTypeID = 1;
  answer(rs);
  EXPECT_EQ(view::services().info().user().gold(), 700);
  EXPECT_EQ(record().state(), 1);
}

TEST_F(ChuanchengTest, TheSuccessEffectStartsAndStopsWhenTheWindowLeaves) {
  movies["assets/movie/view.strengthen.FireballEff.as3Movie"] = {2, 40, 40, 0xFFF08020};
  movies["assets/movie/view.strengthen.BubbleEff.as3Movie"] = {2, 40, 40, 0xFF2080F0};
  movies["assets/movie/view.strengthen.FlameEff.as3Movie"] = {2, 40, 40, 0xFFF02020};
  record().setMaterial_server_id(101);
  auto w = openPanel();
  tapInherit(*w);
  game::net::SC_PACK_CARD_CULTURAL_RS rs;
  rs.miCardInfo->miCardID = 100;
  rs.miCardInfo->miCardTypeID = 1;
  answer(rs);
  EXPECT_TRUE(w->effectPlaying());  // the fireball first

  record().setMaterial_server_id(102);
  view::services().info().roleCard().getItem("serverId", rt::Value(102.0))->setProtect(false);
  close(w);
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  w = openPanel();
  tapInherit(*w);
  ASSERT_EQ(sends.size(), 2u);
  answer(rs);
  EXPECT_TRUE(w->effectPlaying());
  close(w);  // leaving mid-way ends the effect
  advanceWithFrames(60);
  EXPECT_FALSE(w->effectPlaying());
}

// The material slot's motions: the plus sign grows to 1.4 times in a second and back in the next, again and
// again; the ring turns at an even speed, 359 degrees in 20 s, then again; both stop with the window, the plus
// sign at its own size, and start again with its next showing.
TEST_F(ChuanchengTest, ThePlusSignPulsesAndTheRingTurnsWhileTheWindowShows) {
  auto w = std::dynamic_pointer_cast<ChuanchengPanel>(push("view_chuanchengPanel"));
  ASSERT_TRUE(w);
  const auto sign = plus(*w), turning = ring(*w);
  ASSERT_TRUE(sign && turning);
  struct Moment {
    double atMs, scale, rotation;
  };
  double now = 0;
  // Each motion starts again from the frame its last one ended on, so only the first turns are checked closely.
  for (const Moment& m : {Moment{1000, 1.4, 17.95}, Moment{2000, 1, 35.9}, Moment{3000, 1.4, 53.85},
                          Moment{4000, 1, 71.8}, Moment{10000, -1, 179.5}, Moment{25000, -1, 89.75}}) {
    SCOPED_TRACE(m.atMs);
    advanceWithFrames(m.atMs - now);
    now = m.atMs;
    if (m.scale > 0) {
      EXPECT_NEAR(sign->scaleX(), m.scale, 0.03);
      EXPECT_NEAR(sign->scaleY(), m.scale, 0.03);
    }
    EXPECT_GE(sign->scaleX(), 1);
    EXPECT_LE(sign->scaleX(), 1.4);
    EXPECT_NEAR(turning->rotation(), m.rotation, 1.5);
  }
  close(w);
  EXPECT_EQ(sign->scaleX(), 1);
  const double stopped = turning->rotation();
  advanceWithFrames(1500);
  EXPECT_EQ(sign->scaleX(), 1);
  EXPECT_EQ(turning->rotation(), stopped);

  w = std::dynamic_pointer_cast<ChuanchengPanel>(push("view_chuanchengPanel"));
  advanceWithFrames(1000);
  ASSERT_TRUE(plus(*w) && ring(*w));
  EXPECT_NEAR(plus(*w)->scaleX(), 1.4, 0.03);
  EXPECT_NEAR(ring(*w)->rotation(), 17.95, 1.5);
}

class ChuanchengEffectTest : public ChuanchengTest {
 protected:
  static constexpr const char* kFireball = "assets/movie/view.strengthen.FireballEff.as3Movie";
  static constexpr const char* kBubble = "assets/movie/view.strengthen.BubbleEff.as3Movie";
  static constexpr const char* kFlame = "assets/movie/view.strengthen.FlameEff.as3Movie";

  // A successful inheritance of card 101 into card 100, answered by the server.
  std::shared_ptr<ChuanchengPanel> succeed() {
    record().setMaterial_server_id(101);
    record().setState(2);
    auto w = openPanel();
    advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
    tapInherit(*w);
    EXPECT_EQ(sends.size(), 1u);
    game::net::SC_PACK_CARD_CULTURAL_RS rs;
    rs.miCardInfo->miCardID = 100;
    rs.miCardInfo->miCardTypeID = 1;
    rs.miCardInfo->miCardLv = 20;
    answer(rs);
    return w;
  }
  // Frames until the effect shows another movie (or none); the time that took, in ms.
  double untilNext(const ChuanchengPanel& w) {
    const auto from = effect(w);
    double ms = 0;
    while (effect(w) == from && ms < 10000) {
      stepFrames(1);
      ms += loop().frameIntervalMs();
    }
    return ms;
  }
  size_t successSounds() const { return static_cast<size_t>(std::count(sounds.begin(), sounds.end(), "s_shengji@音效")); }
  bool pickerOpened() const { return std::count(opened.begin(), opened.end(), "view_chuanchengFukaPanel") > 0; }
};

// The effect step by step on the clock: the fireball flies from (290, 231) to x 140 in 0.2 s, the bubble then
// plays once at (185, 230), then the flame, with the level-up sound as it starts; each movie leaves the window
// before the next comes.
TEST_F(ChuanchengEffectTest, TheStepsPlayInOrder) {
  const double frame = loop().frameIntervalMs();
  movies[kFireball] = {6, 40, 40, 0xFFF08020};
  movies[kBubble] = {6, 40, 40, 0xFF2080F0};
  movies[kFlame] = {6, 40, 40, 0xFFF02020};
  auto w = succeed();
  auto fireball = effect(*w);
  ASSERT_TRUE(fireball);
  EXPECT_EQ(fireball->name(), "fireball");
  EXPECT_EQ(fireball->x(), 290);
  EXPECT_EQ(fireball->y(), 231);
  advanceWithFrames(100);
  EXPECT_GT(fireball->x(), 140);
  EXPECT_LT(fireball->x(), 290);
  EXPECT_NEAR(untilNext(*w) + 100, 200, frame + 1);

  auto bubble = effect(*w);
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->name(), "bubble");
  EXPECT_EQ(bubble->x(), 185);
  EXPECT_EQ(bubble->y(), 230);
  EXPECT_FALSE(fireball->parent());
  EXPECT_EQ(successSounds(), 0u);
  // Six frames at 12 a second, ended on a tick of the movie and a frame of the loop.
  const double once = 6 * 1000.0 / 12, tick = 1000.0 / 12;
  const double bubbleMs = untilNext(*w);
  EXPECT_GE(bubbleMs, once - frame);
  EXPECT_LE(bubbleMs, once + 2 * tick + frame);

  auto flame = effect(*w);
  ASSERT_TRUE(flame);
  EXPECT_EQ(flame->name(), "flame");
  EXPECT_EQ(flame->x(), 185);
  EXPECT_EQ(flame->y(), 230);
  EXPECT_FALSE(bubble->parent());
  EXPECT_EQ(successSounds(), 1u);
  const double flameMs = untilNext(*w);
  EXPECT_GE(flameMs, once - frame);
  EXPECT_LE(flameMs, once + 2 * tick + frame);

  EXPECT_FALSE(effect(*w));
  EXPECT_FALSE(flame->parent());
  advanceWithFrames(2000);
  EXPECT_EQ(successSounds(), 1u);
  EXPECT_FALSE(effect(*w));
  // The main card stays chosen: the plus sign opens the picker again.
  ASSERT_TRUE(plus(*w));
  tapOn(*plus(*w));
  EXPECT_TRUE(pickerOpened());
}

// The window mid-effect: the bubble bursts over the main card's place, where the fireball's flight ended, and
// the fireball is gone from where it started.
TEST_F(ChuanchengEffectTest, SnapshotOfTheBubble) {
  stage->setColor(0x101010);
  movies[kFireball] = {6, 40, 40, 0xFFF08020};
  movies[kBubble] = {6, 40, 40, 0xFF2080F0};
  movies[kFlame] = {6, 40, 40, 0xFFF02020};
  auto w = succeed();
  untilNext(*w);
  ASSERT_TRUE(effect(*w));
  ASSERT_EQ(effect(*w)->name(), "bubble");
  auto& r = snap("chuancheng_effect.png");
  const auto at = [&](double x, double y) {
    const auto p = w->localToGlobal({x, y});
    return r.pixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  EXPECT_EQ(at(185, 230), 0xFF2080F0u);  // the bubble's first frame
  EXPECT_NE(at(290, 231), 0xFFF08020u);  // no fireball where it started
}

// A movie missing from the data pack is a step skipped, not an effect that never ends: the sound still plays
// once and the touches come back.
TEST_F(ChuanchengEffectTest, AMissingMovieSkipsItsStepOnly) {
  struct Case {
    std::vector<const char*> present;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{{}, {}}, Case{{kFireball, kFlame}, {"fireball", "flame"}}, Case{{kBubble}, {"bubble"}},
                        Case{{kFireball}, {"fireball"}}}) {
    SCOPED_TRACE(c.shown.size());
    sounds.clear();
    sends.clear();
    movies.clear();
    view::services().info().user().setGold(1000);
    for (const char* path : c.present) movies[path] = {3, 40, 40, 0xFFF08020};
    // A fresh window each time: its movies are made at its showing.
    auto card = view::services().info().roleCard();
    if (!card.getItem("serverId", rt::Value(101.0))) ownCard(101, 2, 20);
    auto w = succeed();
    std::vector<std::string> shown;
    while (effect(*w) && shown.size() < 5) {
      shown.push_back(effect(*w)->name());
      untilNext(*w);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(successSounds(), 1u);
    close(w);
    advanceWithFrames(5);
  }
}

// The player goes on at once: the plus sign opens the picker while the effect plays, and leaving skips what
// is left of it (no flame, no sound later).
TEST_F(ChuanchengEffectTest, ThePlayerGoesOnAtOnceAndLeavingSkipsTheRest) {
  movies[kFireball] = {6, 40, 40, 0xFFF08020};
  movies[kBubble] = {6, 40, 40, 0xFF2080F0};
  movies[kFlame] = {6, 40, 40, 0xFFF02020};
  auto w = succeed();
  untilNext(*w);
  ASSERT_TRUE(effect(*w));
  EXPECT_EQ(effect(*w)->name(), "bubble");
  ASSERT_TRUE(plus(*w));
  tapOn(*plus(*w));
  EXPECT_TRUE(pickerOpened());
  advanceWithFrames(3000);
  EXPECT_EQ(successSounds(), 0u);
  EXPECT_FALSE(effect(*w));
}

// With a material chosen its passive skills stand in a row above the button, clear of it.
TEST_F(ChuanchengTest, TheButtonTakesATapAcrossItsWholeFaceUnderTheMaterialsSkills) {
  art["assets/img/skill/500000.png"] = {80, 80};  // the pack's sizes
  art["art/btn_a_4.png"] = {80, 30};
  record().setMaterial_server_id(101);
  auto w = openPanel();
  ASSERT_TRUE(named(*w, "passive3"));
  ASSERT_TRUE(inheritButton(*w));
  EXPECT_TRUE(view::testing::reachedAcross(*stage, *inheritButton(*w)));
}

// Top to bottom, nothing over another: the title on its banner above the main card, the table's rows a quarter
// of what the stage has past 755 apart, the passive skills above the button, and the button above the bottom
// bar's round buttons.
TEST_F(ChuanchengTest, TheTitleTheSkillsAndTheButtonStandClearOfTheCardAndTheBottomBar) {
  art["assets/img/skill/500000.png"] = {80, 80};  // the pack's sizes
  art["art/btn_a_4.png"] = {80, 30};
  record().setMaterial_server_id(101);
  auto w = openPanel();
  ASSERT_TRUE(w);
  auto title = named(*w, "title");
  auto skill = named(*w, "passive3");
  ASSERT_TRUE(title && skill && inheritButton(*w));
  EXPECT_LE(title->getBounds(stage.get()).bottom(), ChuanchengPanel::kReturnTop);
  const rt::Rectangle button = inheritButton(*w)->getBounds(stage.get());
  const double height = view::services().settings().stageHeight();
  auto level = named(*w, chuancheng::keys::kTextLevel), stageRow = named(*w, chuancheng::keys::kTextStage);
  ASSERT_TRUE(level && stageRow);
  EXPECT_EQ(stageRow->y() - level->y(), std::max(20.0, std::floor((height - 755) / 4)));
  const rt::Rectangle skills = skill->getBounds(stage.get());
  EXPECT_LE(skills.bottom(), button.y);
  // The two toggles stand either side of the skills' strip.
  auto first = named(*w, "passive0"), passiveToggle = named(*w, chuancheng::keys::kTextPassiveToggle),
       formationToggle = named(*w, chuancheng::keys::kTextFormationToggle);
  ASSERT_TRUE(first && passiveToggle && formationToggle);
  EXPECT_LE(passiveToggle->getBounds(stage.get()).right(), first->getBounds(stage.get()).x);
  EXPECT_LE(skills.right(), formationToggle->getBounds(stage.get()).x);
  EXPECT_LE(formationToggle->getBounds(stage.get()).right(), 640);
  const double barTop = height - VXStage::kEndHeight - 55;
  EXPECT_LE(button.bottom(), barTop) << "the bottom bar's round buttons rise 55 over its band";
}

// Drawn around its origin, the main card's picture fills the area a touch on it returns from, whole on the stage.
TEST_F(ChuanchengTest, TheMainCardsPictureFillsItsReturnArea) {
  for (int tier = 1; tier <= 6; ++tier) art["art/card_big_kuang_" + std::to_string(tier) + ".png"] = {190, 250};
  auto w = openPanel();
  ASSERT_TRUE(w);
  auto picture = named(*w, "bigPicture");
  ASSERT_TRUE(picture);
  const rt::Rectangle area{ChuanchengPanel::kReturnLeft, ChuanchengPanel::kReturnTop,
                           ChuanchengPanel::kReturnRight - ChuanchengPanel::kReturnLeft,
                           ChuanchengPanel::kReturnBottom - ChuanchengPanel::kReturnTop};
  const rt::Rectangle drawn = picture->getBounds(stage.get());
  EXPECT_TRUE(area.containsRect({drawn.x + 1, drawn.y + 1, drawn.width - 2, drawn.height - 2}))
      << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height;
}

TEST_F(ChuanchengTest, Snapshot) {
  art["art/colorFrameBg.png"] = {120, 120, 0xFF3060C0};
  art["art/addpointrmbbtnsel.png"] = {150, 50, 0xFF40C040};
  art["assets/img/skill/500000.png"] = {60, 60, 0xFF707070};
  stage->setColor(0x101010);
  record().setMaterial_server_id(101);
  auto w = openPanel();
  auto& r = snap("chuancheng_panel.png");
  auto slotHolder = named(*w, "slot");
  auto passive = named<components::TabBtnComponent>(*w, chuancheng::keys::kTextPassiveToggle);
  ASSERT_TRUE(slotHolder && passive);
  const auto slot = slotHolder->localToGlobal({0, 0});
  EXPECT_EQ(r.pixel(static_cast<int>(slot.x) + 110, static_cast<int>(slot.y) + 110), 0xFF3060C0u);  // the slot's frame
  EXPECT_EQ(r.pixel(static_cast<int>(slot.x) + 40, static_cast<int>(slot.y) + 40), 0xFF22AA22u);    // the material card
  const auto toggle = passive->localToGlobal({0, 0});
  EXPECT_EQ(r.pixel(static_cast<int>(toggle.x) + 5, static_cast<int>(toggle.y) + 45), 0xFF40C040u);  // the passive toggle, on
}

TEST_F(ChuanchengTest, ATouchOnTheMainCardReturnsAndResetsTheRecord) {
  auto w = openPanel();
  tapAt(ChuanchengPanel::kReturnLeft, 200);  // the edge is outside
  EXPECT_EQ(record().main_server_id(), 100);
  tapAt(ChuanchengPanel::kReturnLeft + 1, 200);
  EXPECT_EQ(record().main_server_id(), 0);
  EXPECT_EQ(record().state(), 0);
}

}  // namespace
}  // namespace view::bag::testing
