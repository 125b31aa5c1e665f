// The tutorial overlay on the main stage: built from the program's asset list, the flow moved on by the
// awaited view and ended by any other, the stand-still test on a moving anchor, the looping arrow, the
// pointer kept to its step and to a shown target, the voice played once and the close that keeps the flow.

#include <gtest/gtest.h>

#include <set>

#include "engine/display/Sprite.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/ViewTypes.h"
#include "game/view/guide/UserGuidView.h"
#include "tests/game/model/read/ConfigRows.h"
#include "tests/game/view/StageFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapMovie.h"

namespace view::testing {
namespace {

using guide::UserGuidView;
using model::test::row;
using model::test::rows;

// The arrow the overlay shows (1 to 4, 0 none), found by its name among the overlay's own children, and its movie.
int32_t arrowShown(const guide::UserGuidView& o) {
  for (int32_t d = 1; d <= 4; ++d)
    if (auto a = o.getChildByName("arrow" + std::to_string(d))) return d;
  return 0;
}
std::shared_ptr<ui::BitmapMovie> shownArrow(const guide::UserGuidView& o) {
  const int32_t d = arrowShown(o);
  return d ? std::dynamic_pointer_cast<ui::BitmapMovie>(o.getChildByName("arrow" + std::to_string(d))) : nullptr;
}

class UserGuidViewTest : public StageFixture {
 protected:
  UserGuidViewTest() {
    // The stage made by the fixture knew no asset list; this one is built from the program's.
    // The screens the tests open are not built here: the stage logs each and the overlay judges the change.
    expectErrorLine("[事件桥:弹出窗口]获取失败");
    expectErrorLine("没有取出来内容");
    expectErrorLine("框架 Error");
    registerViewTypes(rt::ClassRegistry::instance());
    loadAssetList();
    item("view_gameFormation", "test.NotBuiltHere", true);
    expectErrorLine("getAssetClassObj view_gameFormation");
    firstLine = logInfos().size();
    stage->removeChild(main);
    main = VXStage::create();
    stage->addChild(main);
    runUntilIdle();
    auto tree = rt::Object::create();
    tree->set("xinshou", rt::Value(rows({row({{"function_id", 1}, {"order_id", 5}, {"content_id", 9105}, {"dub", "guide_1_5.mp3"}}),
                                         row({{"function_id", 2}, {"order_id", 3}, {"content_id", 9203}, {"dub", ""}})})));
    read = std::make_shared<model::ReadModel>(tree);
    recorder->tables = [this] { return read; };
    auto str = rt::Object::create({{"GHG00002", "%s"}, {"9105", "Start the fight"}, {"9203", "Claim"}, {"GHG00001", "Guide"}});
    auto pack = rt::Object::create({{"str", rt::Value(str)}});
    ui::language().loadConfigByte("guide", rt::Value(pack));
    runUntilIdle();
    target = rt::Sprite::create();
    target->setX(100);
    target->setY(400);
    stage->addChild(target);
  }
  std::shared_ptr<UserGuidView> overlay() const {
    auto layer = guideLayer();
    return layer && layer->numChildren() ? std::dynamic_pointer_cast<UserGuidView>(layer->getChildAt(0)) : nullptr;
  }
  void run(std::string_view key, std::initializer_list<rt::Value> args = {}) {
    std::vector<rt::Value> values(args);
    frame::g::event().runEventBridge(key, rt::Args(values.data(), values.size()));
  }

  std::shared_ptr<model::ReadModel> read;
  std::shared_ptr<rt::Sprite> target;
  size_t firstLine = 0;
};

TEST_F(UserGuidViewTest, TheStageBuildsTheOverlayFromTheAssetList) {
  auto o = overlay();
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(guideLayer());
  EXPECT_EQ(main->getChildIndex(guideLayer()), main->numChildren() - 1);
  auto lines = logInfos();
  ASSERT_GT(lines.size(), firstLine);
  for (size_t i = firstLine; i < lines.size(); ++i) EXPECT_EQ(lines[i].find("view_user_guide"), std::string::npos) << lines[i];
}

TEST_F(UserGuidViewTest, TheAwaitedViewMovesTheFlowAndBoxesTheAnchorOnceItStandsStill) {
  auto o = overlay();
  ASSERT_NE(o, nullptr);
  model::GuideAnchors::the().put("1_5", {.disp = target, .x = -97, .y = -34, .width = 194, .height = 69, .arrdir = 2,
                                         .guanyiny = 300});
  run("场景.设置引导流程", {rt::Value("1_4")});
  EXPECT_EQ(o->flow(), 1);
  EXPECT_EQ(o->step(), 4);
  EXPECT_FALSE(o->checking());  // setting shows nothing
  run("场景.弹出窗口", {rt::Value("view_gameFormation")});
  EXPECT_EQ(o->step(), 5);
  EXPECT_TRUE(o->checking());
  auto dialog = o->getChildByName("dialog");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->y(), 300);
  EXPECT_FALSE(o->boxCorner());
  // The target slides: no box until it has stood still on four checks 100 ms apart.
  for (int i = 1; i <= 8; ++i) {
    target->setX(100 + 2.5 * i);
    advanceWithFrames(50);
    EXPECT_FALSE(o->boxCorner()) << i;
  }
  advanceWithFrames(1000);
  ASSERT_TRUE(o->boxCorner());
  EXPECT_EQ(o->boxCorner()->x, 120 - 97);
  EXPECT_EQ(o->boxCorner()->y, 400 - 34);
  EXPECT_EQ(arrowShown(*o), 2);
  // The arrow is a looping movie, from the box corner plus its offset.
  auto arrow = shownArrow(*o);
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->isPlaying());
  EXPECT_GT(arrow->totalFrames(), 1);
  EXPECT_EQ(arrow->x(), 120 - 97);
  // The overlay handles no touch: a finger on the arrow lying over the target reaches the target.
  auto& g = target->graphics();
  g.beginFill(0xFF0000);
  g.drawRect(-97, -34, 194, 69);
  g.endFill();
  const rt::Point onArrow = arrow->localToGlobal({arrow->width() / 2, arrow->height() / 2});
  ASSERT_TRUE(arrow->hitTestPoint(onArrow.x, onArrow.y));
  EXPECT_EQ(stage->mouseTargetAt(onArrow.x, onArrow.y), target);
  std::set<int> frames;
  for (int i = 0; i < 10; ++i) {
    advanceWithFrames(50);
    frames.insert(arrow->currentFrame());
  }
  EXPECT_GT(frames.size(), 2u);
  EXPECT_EQ(view::testing::named<rt::TextField>(*o, "say")->text(), "Start the fight");
  // Redrawn each second, the voice plays once.
  advanceWithFrames(3000);
  EXPECT_EQ(recorder->voiceLines, std::vector<std::string>{"guide_1_5.mp3"});
  // After the last step any view change closes.
  run("场景.切换模块", {rt::Value("view_index")});
  EXPECT_FALSE(o->checking());
  EXPECT_FALSE(o->boxCorner());
  EXPECT_EQ(arrowShown(*o), 0);
  EXPECT_EQ(o->getChildByName("dialog"), nullptr);
}

TEST_F(UserGuidViewTest, AnotherViewAbandonsTheFlow) {
  auto o = overlay();
  run("场景.设置引导流程", {rt::Value("1_1")});
  run("场景.显示新手引导");
  EXPECT_TRUE(o->checking());
  run("场景.弹出窗口", {rt::Value("view_gameAlert")});
  EXPECT_FALSE(o->checking());
  run("场景.切换模块", {rt::Value("view_CopyModule")});
  EXPECT_EQ(o->step(), 1);
}

TEST_F(UserGuidViewTest, CloseKeepsTheFlowSoTheAwaitedViewStillMovesItOn) {
  auto o = overlay();
  model::GuideAnchors::the().put("2_3", {.disp = target, .width = 66, .height = 66, .arrdir = 3, .guanyiny = 450});
  run("场景.设置引导流程", {rt::Value("2_2")});
  run("场景.显示新手引导");
  run("场景.关闭新手引导");
  EXPECT_FALSE(o->checking());
  run("场景.弹出窗口", {rt::Value("view_quest_getPrizePanel")});
  EXPECT_EQ(o->step(), 3);
  advanceWithFrames(1200);
  ASSERT_TRUE(o->boxCorner());
  EXPECT_EQ(arrowShown(*o), 3);
  ASSERT_TRUE(o->getChildByName("dialog"));
  EXPECT_EQ(o->getChildByName("dialog")->y(), 450);
  // A step without a voice plays none.
  EXPECT_TRUE(recorder->voiceLines.empty());
}

// A step the table gives no text points at its target with no dialog: the words of the step before would
// stand beside another target.
TEST_F(UserGuidViewTest, AStepWithoutItsTextShowsNoWordsOfTheStepBefore) {
  auto o = overlay();
  model::GuideAnchors::the().put("1_5", {.disp = target, .width = 66, .height = 66, .arrdir = 2, .guanyiny = 300});
  model::GuideAnchors::the().put("2_2", {.disp = target, .width = 66, .height = 66, .arrdir = 3, .guanyiny = 450});
  run("场景.设置引导流程", {rt::Value("1_4")});
  run("场景.弹出窗口", {rt::Value("view_gameFormation")});
  advanceWithFrames(1200);
  ASSERT_TRUE(o->getChildByName("dialog"));
  EXPECT_EQ(view::testing::named<rt::TextField>(*o, "say")->text(), "Start the fight");
  run("场景.设置引导流程", {rt::Value("2_1")});
  run("场景.切换模块", {rt::Value("view_index")});
  EXPECT_EQ(o->step(), 2);
  advanceWithFrames(1200);
  EXPECT_TRUE(o->boxCorner());
  EXPECT_EQ(arrowShown(*o), 3);
  EXPECT_EQ(o->getChildByName("dialog"), nullptr);
}

// A box where the step's dialog would stand (the stage taller than the design moved the target there) stays
// in sight: the dialog stands clear above it.
TEST_F(UserGuidViewTest, TheDialogLeavesTheBoxInSight) {
  auto o = overlay();
  model::GuideAnchors::the().put("1_5", {.disp = target, .width = 194, .height = 69, .arrdir = 2, .guanyiny = 380});
  run("场景.设置引导流程", {rt::Value("1_4")});
  run("场景.弹出窗口", {rt::Value("view_gameFormation")});
  advanceWithFrames(1200);
  ASSERT_TRUE(o->boxCorner());
  auto dialog = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(o->getChildByName("dialog"));
  ASSERT_TRUE(dialog);
  const rt::Rectangle box{o->boxCorner()->x, o->boxCorner()->y, 194, 69};
  for (const auto& part : dialog->children()) {
    if (part->visible()) {
      EXPECT_FALSE(part->getBounds(o.get()).intersects(box)) << part->name();
    }
  }
  EXPECT_LT(dialog->y(), 380);
}

TEST_F(UserGuidViewTest, APointerStandsOnlyForItsStepAndWhileItsTargetIsShown) {
  auto o = overlay();
  model::GuideAnchors::the().put("1_5", {.disp = target, .width = 66, .height = 66, .arrdir = 3, .guanyiny = 450});
  run("场景.设置引导流程", {rt::Value("1_4")});
  run("场景.弹出窗口", {rt::Value("view_gameFormation")});
  advanceWithFrames(1200);
  ASSERT_TRUE(o->boxCorner());
  auto arrow = shownArrow(*o);
  ASSERT_NE(arrow, nullptr);

  // Hidden, or inside a hidden container: neither box nor arrow, the movie stopped.
  target->setVisible(false);
  o->check();
  EXPECT_FALSE(o->boxCorner());
  EXPECT_EQ(arrowShown(*o), 0);
  EXPECT_FALSE(arrow->isPlaying());
  target->setVisible(true);
  o->check();
  advanceWithFrames(600);  // stands still again
  EXPECT_TRUE(o->boxCorner());
  auto holder = rt::Sprite::create();
  stage->addChild(holder);
  holder->addChild(target);
  holder->setVisible(false);
  o->check();
  EXPECT_FALSE(o->boxCorner());
  // Off the stage: the old place is pointed at no longer.
  holder->setVisible(true);
  o->check();
  advanceWithFrames(600);
  EXPECT_TRUE(o->boxCorner());
  holder->removeChild(target);
  o->check();
  EXPECT_FALSE(o->boxCorner());
  EXPECT_EQ(arrowShown(*o), 0);

  // Another step set while one is drawn: its pointer goes, though the new step has no anchor yet.
  holder->addChild(target);
  o->check();
  advanceWithFrames(600);
  ASSERT_TRUE(o->boxCorner());
  run("场景.设置引导流程", {rt::Value("1_6")});
  o->check();
  EXPECT_FALSE(o->boxCorner());
  EXPECT_EQ(arrowShown(*o), 0);
}

TEST_F(UserGuidViewTest, AStepWithoutAnchorDrawsNothingUntilOneIsPublished) {
  auto o = overlay();
  run("场景.设置引导流程", {rt::Value("1_4")});
  run("场景.弹出窗口", {rt::Value("view_gameFormation")});
  advanceWithFrames(2500);
  EXPECT_FALSE(o->boxCorner());
  EXPECT_EQ(o->getChildByName("dialog"), nullptr);
  model::GuideAnchors::the().put("1_5", {.disp = target, .width = 10, .height = 10, .arrdir = 1, .guanyiny = 300});
  advanceWithFrames(2000);
  EXPECT_TRUE(o->boxCorner());
}

}  // namespace
}  // namespace view::testing
