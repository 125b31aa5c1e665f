// The stage list on the main stage: rows of a chapter's open stages, the tab strip, tap routing by zone,
// the power offer, the hand-over to the formation (with the first tutorial flow for a new player) or to
// the assist choice, the return button, and a PNG.

#include "game/view/copy/LevelListSprite.h"

#include <gtest/gtest.h>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/copy/LevelComponent.h"
#include "game/view/guide/UserGuidView.h"
#include "tests/game/view/copy/CampaignFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::testing {
namespace {

using copy::LevelComponent;
using copy::LevelListSprite;

// The stars a row shows.
int starsOn(const LevelComponent& row) {
  int n = 0;
  for (const auto& picture : allOf<rt::Bitmap>(row)) n += picture->name() == "art/star.png" ? 1 : 0;
  return n;
}

class LevelListSpriteTest : public CampaignFixture {
 protected:
  LevelListSpriteTest() {
    // The formation and the assist choice are other screens: the stage logs that it cannot make them here.
    expectErrorLine("获取失败");
    expectErrorLine("没有取出来内容");
    expectErrorLine("框架 Error");
    item("view_gameFormation", "test.NotBuiltHere", true);
    expectErrorLine("getAssetClassObj view_gameFormation");
    copyRecord().set("big", 100);
    sys->set("DebugOffNet", true);  // with the debug switch: the hand-over without requests
    sys->set("Debug", true);
    useTexts({{"GZA02001", "Ready"}, {"GZA03001", "Power %s"}, {"GZA04001", "Today"}, {"GZA05001", "%s/%s"},
              {"GZA04003", "Used up"}, {"GZA05003", "%s/%s done"}, {"GZA01001", "New %s"}, {"GZA01002", "%s"},
              {"9101", "Gate 1"}, {"9104", "Gate 4"}});
    frame::g::event().addEventBridge(rt::Value(owner), "场景.购买提示", rt::makeFunction([this](rt::Args a) {
      prompts.push_back(a.empty() ? "" : a[0].toString());
    })).release();
  }
  std::shared_ptr<LevelListSprite> open() {
    switchTo("view_LevelListSprite");
    settle();
    return frame::g::loader().asset().asset().getAssetClassObj("view_LevelListSprite").nativeRef<LevelListSprite>();
  }
  std::vector<std::shared_ptr<LevelComponent>> rows(const LevelListSprite& screen) {
    return cells<LevelComponent>(screen, "stages");
  }
  void tapList(const LevelListSprite& screen, double x, double y) {
    pressAndRelease(named<ui::ScrollPaneContent>(screen, "stages")->content()->localToGlobal({x, y}));
  }
  std::shared_ptr<guide::UserGuidView> overlay() {
    auto layer = guideLayer();
    return layer ? std::dynamic_pointer_cast<guide::UserGuidView>(layer->getChildAt(0)) : nullptr;
  }
  std::shared_ptr<rt::Object> owner = rt::Object::create();
  std::vector<std::string> prompts;
};

TEST_F(LevelListSpriteTest, OpenStagesHighestFirstWithTheirFlags) {
  progress(101, 3);
  progress(102, 2);
  progress(103, 3, 3);
  auto screen = open();
  ASSERT_NE(screen, nullptr);
  auto list = rows(*screen);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0]->containerData->gate_id(), 104);
  EXPECT_TRUE(list[0]->isNewOpen);
  EXPECT_EQ(list[0]->text("txt1"), "New Gate 4");
  EXPECT_EQ(list[0]->text("txt3"), "Power 6");
  EXPECT_EQ(starsOn(*list[0]), 0);
  EXPECT_EQ(list[1]->containerData->gate_id(), 103);
  EXPECT_FALSE(list[1]->isOkFlag);  // three clears of three today
  EXPECT_EQ(list[1]->text("txt4"), "Used up");
  EXPECT_EQ(list[1]->text("txt5"), "3/3 done");
  EXPECT_TRUE(list[1]->canFastFight);
  EXPECT_EQ(starsOn(*list[2]), 2);
  EXPECT_FALSE(list[2]->canFastFight);
  EXPECT_EQ(list[3]->text("txt1"), "Gate 1");
  EXPECT_TRUE(list[3]->canFastFight);
  auto right = view::testing::named(*list[3], "right");
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->x(), 509);
  ASSERT_EQ(screen->tabs().size(), 2u);
  EXPECT_TRUE(screen->tabs()[1]->selected());  // chapter 100, after 200
  EXPECT_EQ(copyRecord().get("helpFriendType").toInt32(), 0);
  EXPECT_TRUE(model::GuideAnchors::the().find("1_3"));
  EXPECT_TRUE(model::GuideAnchors::the().find("17_1"));
}

TEST_F(LevelListSpriteTest, TapsRouteByZone) {
  info->get("user").objectRef()->set("power", 5);
  auto screen = open();
  tapList(*screen, 60, 50);  // the icon
  EXPECT_TRUE(logged("点击了关卡图标不能进入关卡"));
  EXPECT_EQ(copyRecord().get("small").toUint32(), 0u);
  tapList(*screen, 300, 115 + 50);  // stage 103 costs 6 of the player's 5
  EXPECT_EQ(prompts, std::vector<std::string>{"buyPowerAlert"});
  EXPECT_EQ(copyRecord().get("small").toUint32(), 0u);
}

TEST_F(LevelListSpriteTest, EachBandOfARowTakesItsTapUpToItsEdges) {
  progress(101, 3);  // three stars: stage 101, the last row, sweeps
  info->set("sessionVars", rt::Value(rt::Object::create({{"copyIsFastMoveFlag", 0}})));
  auto screen = open();
  enum class Then { Enters, StaysOnTheIcon, Sweeps };
  const struct {
    double x;
    Then then;
  } cases[] = {{25, Then::Enters},           {30, Then::Enters},  {31, Then::StaysOnTheIcon}, {120, Then::StaysOnTheIcon},
               {129, Then::StaysOnTheIcon}, {130, Then::Enters}, {509, Then::Enters},        {596, Then::Enters},
               {510, Then::Sweeps}};
  auto vars = info->get("sessionVars").objectRef();
  for (const auto& c : cases) {
    copyRecord().set("small", 0);
    vars->set("copyIsFastMoveFlag", 0);
    tapList(*screen, c.x, 3 * 115 + 50);
    // Entering a cleared stage keeps the list's place for the way back; a sweep chooses the stage alone.
    EXPECT_EQ(copyRecord().get("small").toUint32(), c.then == Then::StaysOnTheIcon ? 0u : 101u) << c.x;
    EXPECT_EQ(vars->get("copyIsFastMoveFlag").toUint32(), c.then == Then::Enters ? 1u : 0u) << c.x;
  }
}

TEST_F(LevelListSpriteTest, NobodyToAssistOpensTheFormationAndANewPlayerGetsTheFirstFlow) {
  info->get("user").objectRef()->set("level", 1);
  info->get("user").objectRef()->set("exp", 0);
  copyRecord().set("helpFriendType", 2);
  auto screen = open();
  ASSERT_NE(overlay(), nullptr);
  tapList(*screen, 300, 50);  // stage 104, new
  EXPECT_EQ(copyRecord().get("small").toUint32(), 104u);
  EXPECT_EQ(copyRecord().get("helpFriendType").toInt32(), 0);
  EXPECT_EQ(info->get("FightType").toUint32(), 0u);
  EXPECT_EQ(info->get("sessionVars").objectRef()->get("copyIsFastMoveFlag").toUint32(), 0u);
  // The flow was set before the formation was asked for, and that pop-up moved it to step 5.
  EXPECT_EQ(overlay()->flow(), 1);
  EXPECT_EQ(overlay()->step(), 5);
}

TEST_F(LevelListSpriteTest, AStrangerMakesItTheAssistChoice) {
  auto strangers = rt::Array::create();
  strangers->push(rt::Value(rt::Object::create({{"id", 20001}, {"name", "S"}})));
  info->set("strangerList", rt::Value(strangers));
  progress(101, 3);
  auto screen = open();
  tapList(*screen, 300, 3 * 115 + 50);  // stage 101, cleared
  EXPECT_EQ(copyRecord().get("small").toUint32(), 101u);
  EXPECT_EQ(info->get("sessionVars").objectRef()->get("copyIsFastMoveFlag").toUint32(), 1u);
  EXPECT_EQ(overlay()->flow(), 0);
}

TEST_F(LevelListSpriteTest, TheSavedOfflineSettingAloneDoesNotSkipTheFriendList) {
  sys->set("Debug", false);
  info->get("user").objectRef()->set("level", 1);
  info->get("user").objectRef()->set("exp", 0);
  auto screen = open();
  tapList(*screen, 300, 50);
  EXPECT_EQ(copyRecord().get("small").toUint32(), 104u);
  // The friend list is asked for (and fails here, without a connection): no hand-over yet.
  EXPECT_EQ(overlay()->flow(), 0);
  EXPECT_FALSE(logged("[事件桥:弹出窗口]获取失败"));
}

TEST_F(LevelListSpriteTest, TheReturnButtonGoesBackToTheChapters) {
  info->set("sessionVars", rt::Value(rt::Object::create({{"copyIsFastMoveFlag", 1}})));
  auto screen = open();
  tapOn(*view::testing::named(*screen, "return"));
  settle();
  EXPECT_EQ(info->get("sessionVars").objectRef()->get("copyIsFastMoveFlag").toUint32(), 0u);
  EXPECT_NE(frame::g::loader().asset().asset().getAssetClassObj("view_CopyModule").nativeRef<rt::DisplayObject>()->parent(),
            nullptr);
}

TEST_F(LevelListSpriteTest, Snapshot) {
  progress(101, 3);
  progress(102, 2);
  art["art/barbg_4.png"] = {610, 110, 0xFF4A3A6A};
  art["art/barbg_5.png"] = {610, 110, 0xFF505050};
  art["art/star.png"] = {30, 30, 0xFFF0E040};
  art["art/saodang.png"] = {80, 70, 0xFF20A040};
  art["art/newopen.png"] = {80, 70, 0xFFE04020};
  auto screen = open();
  auto& r = snap("copy_stage_list.png");
  auto list = rows(*screen);
  ASSERT_EQ(list.size(), 4u);
  auto at = [&](const rt::DisplayObject& d, double x, double y) {
    const rt::Point p = d.localToGlobal({x, y});
    return r.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF;
  };
  EXPECT_EQ(at(*list[0], 520, 30), 0xE04020u);  // the new mark of stage 104
  EXPECT_EQ(at(*list[3], 520, 30), 0x20A040u);  // the sweep button of stage 101
  EXPECT_EQ(at(*list[2], 385, 77), 0xF0E040u);  // a star of stage 102
  EXPECT_EQ(at(*list[2], 600, 100), 0x4A3A6Au); // the row's background
}

TEST_F(LevelListSpriteTest, TutorialStepSnapshot) {
  art["art/barbg_4.png"] = {610, 110, 0xFF4A3A6A};
  table("xinshou", {{{"function_id", 1}, {"order_id", 3}, {"content_id", 396103}, {"dub", ""}}});
  frame::g::event().runEventBridge("场景.设置引导流程", std::string("1_2"));
  frame::g::event().runEventBridge("场景.显示新手引导");
  auto screen = open();  // the awaited stage list: flow 1 moves to step 3, the first row is boxed
  advanceWithFrames(2000);
  auto o = overlay();
  ASSERT_EQ(o->step(), 3);
  ASSERT_TRUE(o->boxCorner());
  auto& r = snap("copy_tutorial_step.png");
  const rt::Point corner = o->localToGlobal(*o->boxCorner());
  const rt::Point list = named<ui::ScrollPaneContent>(*screen, "stages")->localToGlobal({0, 0});
  EXPECT_EQ(corner.x, list.x);
  EXPECT_EQ(corner.y, list.y);
  EXPECT_EQ(r.pixel(static_cast<int>(corner.x), static_cast<int>(corner.y + 50)) & 0xFFFFFF, 0xFFFF1Eu);  // the box
  EXPECT_EQ(r.pixel(static_cast<int>(corner.x + 300), static_cast<int>(corner.y + 50)) & 0xFFFFFF, 0x4A3A6Au);
  ASSERT_TRUE(o->getChildByName("dialog"));
  const rt::Point dialog = o->getChildByName("dialog")->localToGlobal({20, 20});
  // The dialog's frame, made with the stage before the test chose colours: the fixture's default picture.
  EXPECT_EQ(r.pixel(static_cast<int>(dialog.x), static_cast<int>(dialog.y)) & 0xFFFFFF, 0x3366CCu);
}

}  // namespace
}  // namespace view::testing
