// The gain panel as a display tree on the manual clock: rows and their places, the backdrop's growth, the
// two-second hold and the tap, the staggered flight, callbacks once, a new play mid-flight, and a snapshot
// of eight kinds.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/loader/AssetManage.h"
#include "game/view/prize/GetPrizeResultView.h"
#include "game/view/prize/PrizeKeys.h"
#include "tests/game/view/components/ComponentFixture.h"
#include "tests/support/Widgets.h"
#include "ui/tween/LiteManage.h"

namespace view::testing {
namespace {

using prize::GetPrizeResultView;
using Phase = GetPrizeResultView::Phase;

// Height of the title picture registered in the fixture. The expected row places are sums on top
// of it: the first icon stands at 40 + 15 = 55.
constexpr double kTitleHeight = 40;

// Each test gets a fresh panel that has no parent until play() hands it the screen. Both callbacks
// write to one list, so a test can check their sequence as well as their number.
class GetPrizeResultViewTest : public ComponentFixture {
 protected:
  GetPrizeResultViewTest() {
    useTexts({{"GGQ00005", "+%s"}, {"GGQ30000", "%s"}, {"GGQ20008", "Exp"}, {"GGQ20011", "Gold"},
              {"GGQ20010", "Ingots"}, {"GGQ20009", "Prestige"}, {"GGQ20016", "Guild funds"},
              {"GGQ20018", "Contribution"}, {"GGQ20013", "Friendship"}});
    expectErrorLine("语言包中未获取到ID");
    sys->set("stageWidth", 640);
    sys->set("stageHeight", 960);
    sys->set("stageStartX", 0);
    sys->set("stageEndX", 640);
    sys->set("stageEndY", 960);
    art["art/task_result_title.png"] = {178, static_cast<int>(kTitleHeight), 0xFFE0C040};
    art["art/task_black_bar.png"] = {640, 40, 0xFF101010};
    art["art/task_color_bar.png"] = {640, 4, 0xFFD04020};
    // The kinds share one blue picture while the items icon gets a green one, which lets the
    // snapshot tell the items row from the others by a single pixel.
    for (const auto& kind : prize::keys::kKinds) art[std::string(kind.icon)] = {30, 30, 0xFF3080E0};
    art["art/icon_s_lb.png"] = {30, 30, 0xFF30C060};
    screen = rt::Sprite::create();
    stage->addChild(screen);
    panel = GetPrizeResultView::create();
    over = rt::makeFunction([this](rt::Args) {
      ++overs;
      order.push_back("over");
    });
    enter = rt::makeFunction([this](rt::Args) { order.push_back("enter"); });
  }

  static rt::Value gains(std::initializer_list<rt::Object::Entry> fields) {
    return rt::Value(rt::Object::create(fields));
  }
  // The target is a point on the stage, not in the panel. Without arguments the icons fly to the
  // stage's corner at (0, 0).
  void play(const rt::Value& record, double x = 0, double y = 0) {
    panel->playResult(record, {.on = screen, .onEnter = enter, .onOver = over, .targetX = x, .targetY = y});
  }
  // The backdrop the rows stand on, while the panel shows it.
  std::shared_ptr<rt::Bitmap> backdrop() const { return named<rt::Bitmap>(*panel, "backdrop"); }
  // Frames until the growth has ended.
  void grow() {
    // The bound of 100 frames keeps a panel stuck in its growth from hanging the run; the phase
    // check that follows in the test fails instead.
    for (int i = 0; i < 100 && panel->phase() == Phase::Growing; ++i) stepFrames(1);
  }

  std::shared_ptr<rt::Sprite> screen;
  std::shared_ptr<GetPrizeResultView> panel;
  rt::Function over, enter;
  int overs = 0;
  std::vector<std::string> order;
};

// With a title 40 high, three rows put their icons at y 55, 90 and 125 and their labels five
// lower, at 60, 95 and 130.
TEST_F(GetPrizeResultViewTest, RowsStandThirtyFiveApartInTheTablesOrder) {
  play(gains({{"gold", 300}, {"exp", 20}, {"honor", 0}, {"rmb", 5}}));
  ASSERT_EQ(panel->icons().size(), 3u);  // honour 0 shows no row
  EXPECT_EQ(panel->parent(), screen);
  // The title is centred by its width: (640 - 178) / 2 = 231.
  EXPECT_EQ(panel->title()->x(), 231);
  EXPECT_EQ(panel->title()->y(), 10);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(panel->icons()[i]->x(), 211);
    EXPECT_EQ(panel->icons()[i]->y(), kTitleHeight + 15 + 35 * i);
    const auto& label = panel->labels()[i];
    EXPECT_EQ(label->x(), 261);
    EXPECT_EQ(label->y(), kTitleHeight + 20 + 35 * i);
    // The amount has no fixed column: it starts 5 after the end of its own label, so a longer name
    // pushes it right.
    EXPECT_EQ(panel->numbers()[i]->x(), label->x() + label->width() + 5);
    EXPECT_EQ(panel->numbers()[i]->y(), label->y() + 1);
  }
  // exp, rmb, gold: the table's order, not the record's.
  EXPECT_EQ(panel->labels()[0]->text(), "Exp");
  EXPECT_EQ(panel->labels()[1]->text(), "Ingots");
  EXPECT_EQ(panel->numbers()[2]->text(), "+300");
  EXPECT_EQ(panel->x(), (640 - panel->width()) / 2);
  EXPECT_EQ(panel->y(), 200);
  // Child 0 is drawn first. Anywhere higher, the backdrop would cover rows or title.
  EXPECT_EQ(panel->getChildIndex(backdrop()), 0);
  // The backdrop grows over 0.05 s per icon.
  ASSERT_EQ(frame::g::tweens().tweensOf(backdrop()).size(), 1u);
  // Three rows give 3 × 0.05 = 0.15. The zero honour entry adds no time, as it adds no icon.
  EXPECT_DOUBLE_EQ(frame::g::tweens().tweensOf(backdrop())[0]->duration(), 0.15);
  // No frame has run since play(), so the enter callback is called inside it and does not wait for
  // the growth.
  EXPECT_EQ(order, std::vector<std::string>{"enter"});
  EXPECT_TRUE(logged("执行了进入函数"));
}

TEST_F(GetPrizeResultViewTest, TheItemsRowFollowsTheRowsAndFliesLast) {
  play(gains({{"exp", 20}, {"card", "Sword x2<br>Shield"}}));
  ASSERT_EQ(panel->icons().size(), 2u);
  const auto items = named<rt::TextField>(*panel, "items");
  ASSERT_TRUE(items);
  EXPECT_EQ(items->parent(), panel);
  EXPECT_EQ(items->x(), 261);
  // The items text takes the second slot: 40 + 20 + 35 = 95. Its icon stands at 95 too, five lower
  // than the 90 an ordinary second row would have.
  EXPECT_EQ(items->y(), kTitleHeight + 20 + 35);
  EXPECT_EQ(panel->icons()[1]->y(), kTitleHeight + 20 + 35);
  EXPECT_EQ(items->width(), 300);
  EXPECT_EQ(items->height(), items->textHeight() + 10);
  // The items text closes the label list, so code that walks the labels meets it as well.
  EXPECT_EQ(panel->labels().back(), items);

  // The award's lines are markup: they show as words in their colours, never as tags.
  play(gains({{"card", "<font color=\"#33AAFF\">Sword</font><font color=\"#ffff00\">x2</font><br>Shield"}}));
  // The pointer comes from the first play and is read after the second: the panel must reuse this
  // text field, not build a new one per play.
  EXPECT_EQ(items->text().find('<'), std::string::npos) << items->text();
  // The two font runs touch in the markup, so name and count join without a space.
  EXPECT_NE(items->text().find("Swordx2"), std::string::npos) << items->text();
  EXPECT_NE(items->text().find("Shield"), std::string::npos) << items->text();

  // Only items: one icon, growth over 0.05 s.
  play(gains({{"card", "Sword"}}));
  ASSERT_EQ(panel->icons().size(), 1u);
  EXPECT_EQ(panel->icons()[0]->y(), kTitleHeight + 20);
  EXPECT_DOUBLE_EQ(frame::g::tweens().tweensOf(backdrop())[0]->duration(), 0.05);
}

TEST_F(GetPrizeResultViewTest, TheHoldLastsTwoSecondsAndATapCutsItShortButNotTheGrowth) {
  play(gains({{"exp", 20}, {"gold", 3}}));
  EXPECT_EQ(panel->phase(), Phase::Growing);
  click(*panel);  // a tap while the backdrop grows does nothing
  grow();
  EXPECT_EQ(panel->phase(), Phase::Holding);
  const auto topBar = named(*panel, "topBar"), bottomBar = named(*panel, "bottomBar");
  ASSERT_TRUE(topBar && bottomBar && backdrop());
  EXPECT_EQ(topBar->parent(), panel);
  // The bar picture is 4 high; placed at height - 4 it ends flush with the backdrop's lower edge.
  EXPECT_EQ(bottomBar->y(), backdrop()->height() - 4);
  // 1900 ms stays short of the two-second hold, and the next 200 ms carry the clock past it to
  // 2100.
  advanceWithFrames(1900);
  EXPECT_EQ(panel->phase(), Phase::Holding);
  advanceWithFrames(200);
  EXPECT_EQ(panel->phase(), Phase::Flying);
  // Once the flight begins, title, backdrop and label have left the display list.
  EXPECT_EQ(panel->title()->parent(), nullptr);
  EXPECT_FALSE(named(*panel, "backdrop"));
  EXPECT_EQ(panel->labels()[0]->parent(), nullptr);

  play(gains({{"exp", 20}}));
  grow();
  click(*panel);
  EXPECT_EQ(panel->phase(), Phase::Flying);
  // The cancelled hold does not fly the next play early.
  play(gains({{"exp", 20}}));
  grow();
  // The tap above ended an earlier hold. At 1900 ms the new hold is not yet due, so a change to
  // Flying here would come from a timer left over from that play.
  advanceWithFrames(1900);
  EXPECT_EQ(panel->phase(), Phase::Holding);
}

// Each icon flies for one second and starts 0.1 s after the one before it. With three icons the
// delays are 0, 0.1 and 0.2, and the last one lands at 1.2 s.
TEST_F(GetPrizeResultViewTest, TheFlightIsStaggeredAndTheOverCallbackRunsOnce) {
  play(gains({{"exp", 20}, {"gold", 3}, {"power", 5}}));
  grow();
  click(*panel);
  const auto& icons = panel->icons();
  for (size_t i = 0; i < icons.size(); ++i) {
    auto t = frame::g::tweens().tweensOf(icons[i]);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0]->duration(), 1.0);
    EXPECT_NEAR(t[0]->delay(), 0.1 * i, 1e-9);
  }
  advanceWithFrames(1150);  // 1 + 0.1 × 2 = 1.2 s in all
  EXPECT_TRUE(panel->isPlaying());
  EXPECT_EQ(overs, 0);
  // 1150 + 100 = 1250 ms is past the end at 1.2 s. The over callback must wait for the last icon,
  // not the first.
  advanceWithFrames(100);
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_EQ(overs, 1);
  EXPECT_TRUE(logged("执行了完成函数"));
  for (const auto& icon : icons) {
    EXPECT_EQ(icon->parent(), nullptr);
    // The flight fades the icons out, so the end has to set alpha back to 1.
    EXPECT_EQ(icon->alpha(), 1);
  }
  EXPECT_EQ(panel->globalX, 0);
  advanceWithFrames(3000);
  EXPECT_EQ(overs, 1);
}

TEST_F(GetPrizeResultViewTest, IconsFlyToTheStagePointAndFadeOut) {
  play(gains({{"exp", 20}}), 0, 0);
  grow();
  click(*panel);
  auto icon = panel->icons()[0];
  // Ten milliseconds before the landing the icon is still flying. Its place and fade are therefore
  // compared with a tolerance, and before the end resets its alpha.
  advanceWithFrames(990);
  // The stage point (0, 0) in the panel's own coordinates.
  EXPECT_NEAR(icon->x(), -panel->x(), 1);
  // The panel stands at y 200, so the stage's y 0 is -200 in its coordinates.
  EXPECT_NEAR(icon->y(), -200, 1);
  EXPECT_LT(icon->alpha(), 0.05);
}

// A zero amount and an empty items text make no row, yet title, backdrop and hold still run. With
// no icon to fly, the play ends when the hold does, within the 2100 ms.
TEST_F(GetPrizeResultViewTest, AnEmptyRecordHoldsThenEndsAtOnce) {
  play(gains({{"exp", 0}, {"card", ""}}));
  EXPECT_TRUE(panel->icons().empty());
  EXPECT_EQ(panel->title()->parent(), panel);
  EXPECT_EQ(backdrop()->parent(), panel);
  grow();
  EXPECT_EQ(panel->phase(), Phase::Holding);
  advanceWithFrames(2100);
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_EQ(overs, 1);
}

TEST_F(GetPrizeResultViewTest, ANewPlayMidFlightEndsTheEarlierOneOnce) {
  play(gains({{"exp", 20}, {"gold", 3}}));
  grow();
  click(*panel);
  advanceWithFrames(300);
  // A copy of the list, since the next play replaces the panel's own icons.
  const auto earlier = panel->icons();
  play(gains({{"rmb", 5}}));
  // The interrupted play gets its over callback before the new one enters, so a caller never sees
  // two plays open at once.
  EXPECT_EQ(order, (std::vector<std::string>{"enter", "over", "enter"}));
  for (const auto& icon : earlier) {
    EXPECT_FALSE(frame::g::tweens().isTweening(icon));
    EXPECT_EQ(icon->alpha(), 1);
  }
  EXPECT_EQ(panel->icons().size(), 1u);
  // Long enough for the whole second play: 0.05 s of growth, 2 s of hold and 1 s of flight.
  advanceWithFrames(5000);
  EXPECT_EQ(overs, 2);
  EXPECT_EQ(order.size(), 4u);
}

// The first call lacks the container, the second the record. Both leave before the enter callback,
// so a caller must not wait for an over callback in these cases.
TEST_F(GetPrizeResultViewTest, NoContainerOrNoRecordChangesNothing) {
  panel->playResult(gains({{"exp", 1}}), {.onEnter = enter, .onOver = over});
  panel->playResult(rt::Value(), {.on = screen, .onEnter = enter, .onOver = over});
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_TRUE(order.empty());
}

TEST_F(GetPrizeResultViewTest, TheFlightSpeedsTheQueuedTweensAndLeavesTheTweenServiceAlone) {
  ui::LiteManage::setTimeScale(2);
  auto other = rt::Sprite::create();
  stage->addChild(other);
  play(gains({{"exp", 20}}));
  grow();
  click(*panel);
  // A linear tween measures the service's speed: at normal rate, half of its one second brings x
  // to 50. At ten times the speed it would already be at 100.
  rt::TweenVars vars;
  vars.set("x", 100);
  vars.ease = rt::Ease::linear();
  frame::g::tweens().to(other, 1.0, std::move(vars));
  advanceWithFrames(500);
  EXPECT_NEAR(other->x(), 50, 3);
  EXPECT_EQ(ui::LiteManage::timeScale(), 10);
  EXPECT_EQ(frame::g::tweens().timeScale(), 1);
  advanceWithFrames(1000);
  EXPECT_FALSE(panel->isPlaying());
  // The speed ends at 1, not at the 2 set before the play: the panel does not restore an earlier
  // value.
  EXPECT_EQ(ui::LiteManage::timeScale(), 1) << "the end puts the speed back";
}

TEST_F(GetPrizeResultViewTest, SnapshotOfEightKinds) {
  stage->setColor(0x000000);
  play(gains({{"bp_zijin", 10}, {"bp_gongxian", 4}, {"exp", 20}, {"prestige", 8}, {"rmb", 5}, {"gold", 300},
              {"friendship", 9}, {"card", "Sword x2"}}));
  grow();
  ASSERT_EQ(panel->icons().size(), 8u);
  auto& r = snap("prize_eight_kinds.png");
  const double top = 200;
  // The backdrop spans the width, the edge bars top and bottom, the title at 231 and the icons at 211.
  EXPECT_EQ(r.pixel(20, static_cast<int>(top + 100)) & 0xFFFFFF, 0x101010u);
  EXPECT_EQ(r.pixel(20, static_cast<int>(top + 1)) & 0xFFFFFF, 0xD04020u);
  EXPECT_EQ(r.pixel(20, static_cast<int>(top + backdrop()->height() - 2)) & 0xFFFFFF, 0xD04020u);
  EXPECT_EQ(r.pixel(320, static_cast<int>(top + 10 + kTitleHeight / 2)) & 0xFFFFFF, 0xE0C040u);
  // The middle of the first 30 × 30 icon: x 211 + 15 = 226, y 200 + 40 + 15 + 15 = 270.
  EXPECT_EQ(r.pixel(226, static_cast<int>(top + kTitleHeight + 15 + 15)) & 0xFFFFFF, 0x3080E0u);
  // The items row is the eighth, index 7, and its icon has the lower offset: 200 + 40 + 20 + 245 +
  // 15 = 520.
  EXPECT_EQ(r.pixel(226, static_cast<int>(top + kTitleHeight + 20 + 35 * 7 + 15)) & 0xFFFFFF, 0x30C060u);
  // Below the grown backdrop the screen shows again.
  EXPECT_EQ(r.pixel(20, static_cast<int>(top + backdrop()->height() + 5)) & 0xFFFFFF, 0x000000u);
}

}  // namespace
}  // namespace view::testing
