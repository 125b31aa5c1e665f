#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/MouseEvent.h"
#include "engine/value/Array.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ITipNumber.h"
#include "game/view/components/TipNumber.h"
#include "game/view/mainstage/Blood.h"
#include "game/view/mainstage/MenuTop.h"
#include "game/view/mainstage/RollingNotice.h"
#include "tests/game/view/StageFixture.h"
#include "tests/support/Widgets.h"

namespace view::testing {
namespace {

TEST(MenuTopFormat, CurrencyForms) {
  struct Case {
    double value;
    bool ingots;
    const char* id;
    double shown;
  } cases[] = {{0, false, "GWA00002", 0},
               {100000, false, "GWA00002", 100000},
               {100001, false, "GWA00009", 10},
               {99999999, true, "GWA00008", 9999},
               {100000000, true, "GWA00010", 1},
               {250000000, false, "GWA00011", 2},
               {100000, true, "GWA00003", 100000}};
  for (const auto& c : cases) {
    auto f = MenuTop::formatCurrency(c.value, c.ingots);
    EXPECT_EQ(f.textId, c.id) << c.value;
    EXPECT_EQ(f.value, c.shown) << c.value;
  }
}

TEST(MenuTopFormat, BarCuts) {
  auto cut = MenuTop::barCut(50, 100, 200, false);
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->left, 100);
  EXPECT_EQ(cut->width, 100);
  cut = MenuTop::barCut(150, 100, 200, false);  // above the maximum: full
  ASSERT_TRUE(cut);
  EXPECT_EQ(cut->left, 0);
  EXPECT_EQ(cut->width, 200);
  EXPECT_FALSE(MenuTop::barCut(0, 0, 200, false));      // nothing of nothing: no bar
  EXPECT_EQ(MenuTop::barCut(3, 0, 200, false)->width, 200);  // a positive current over 0: full
  EXPECT_FALSE(MenuTop::barCut(0, 10, 200, false));
  cut = MenuTop::barCut(1, 3, 100, true);  // whole pixels for the experience bar
  EXPECT_EQ(cut->left, 66);
  EXPECT_EQ(cut->width, 33);
}

class MenuTopTest : public StageFixture {
 protected:
  MenuTopTest() {
    frame::g::event().addEventBridge(rt::Value(probe), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
      pushed.push_back(a.empty() ? "" : a[0].toString());
    })).release();
  }
  MenuTop& bar() { return *topBar; }
  std::shared_ptr<RollingNotice> notice() { return named<RollingNotice>(bar(), "rollingNotice"); }
  void chat(bool on) { frame::g::event().runEventBridge("chat_jump", on); }
  // A press at a point of the bar, in bar coordinates, as its listeners hear it from the stage.
  void tapBar(double x, double y) {
    const rt::Point at = bar().localToGlobal({x, y});
    for (auto type : {rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP, rt::MouseEvent::CLICK}) {
      auto e = rt::MouseEvent::create(type);
      e->setStagePoint(at.x, at.y);
      bar().dispatchEvent(e);
    }
  }
  // The bar faded as the stage's tween fades it.
  void fade(double alpha) { bar().setTweenProperty("alpha", alpha); }
  bool chatBadgeShown() { return named(bar(), "chatBadge") != nullptr; }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> pushed;
};

TEST_F(MenuTopTest, TapsOpenTheirWindows) {
  expectErrorLine("[事件桥:弹出窗口]获取失败");  // the windows' screens are not in this asset list
  tapBar(500, 60);  // tasks
  tapBar(554, 60);  // the overlap belongs to the tasks button
  tapBar(300, 20);  // the notice strip: player information
  tapBar(300, 150);  // below the information line: nothing
  EXPECT_EQ(pushed, (std::vector<std::string>{"view_quest_getPrizePanel", "view_quest_getPrizePanel",
                                              "view_PersonalInfo"}));
  tapBar(600, 60);  // chat without a guild: a toast, no window
  EXPECT_EQ(pushed.size(), 3u);
  auto guild = rt::Object::create();
  guild->set("id", 7);
  info->set("alliance", rt::Value(guild));
  tapBar(600, 60);
  EXPECT_EQ(pushed.back(), "view_allianceChatPanel");
}

TEST_F(MenuTopTest, TheTaskBadgeCountsTheFinishableTasks) {
  rt::ClassRegistry::instance().add<components::TipNumber>();
  item("tipNumber", "view.components.TipNumber", false);
  info->set("canFinishTasks", 3);
  fade(0);
  fade(0.1);  // shown again: the badge is made
  auto* badge = dynamic_cast<components::ITipNumber*>(bar().getChildByName("taskBadge").get());
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->value(), 3);
  info->set("canFinishTasks", 0);
  frame::g::event().runEventData(rt::Value(info));
  EXPECT_EQ(badge->value(), 0);
}

TEST_F(MenuTopTest, ChatBadgeFollowsTheFlag) {
  chat(true);
  EXPECT_TRUE(chatBadgeShown());
  chat(true);  // the same value again: ignored
  EXPECT_TRUE(chatBadgeShown());
  advanceWithFrames(2000);  // hops and rests, still there
  EXPECT_TRUE(chatBadgeShown());
  chat(false);
  EXPECT_FALSE(chatBadgeShown());
}

TEST_F(MenuTopTest, HidingReleasesTheContentAndShowingKeepsFlagAndNotices) {
  chat(true);
  auto entry = rt::Object::create();
  entry->set("msg", "hello");
  frame::g::event().runEventBridge("getted_new_rollNotice", rt::Value(rt::Array::create({rt::Value(entry)})),
                                   rt::Value());
  ASSERT_EQ(notice()->state(), RollingNotice::kRepeating);
  auto orb = named<Blood>(bar(), "blood");
  ASSERT_TRUE(orb);

  fade(0);
  EXPECT_FALSE(bar().shown());
  EXPECT_FALSE(orb->shown());
  EXPECT_EQ(orb->parent(), nullptr);
  EXPECT_EQ(notice()->state(), RollingNotice::kIdle);
  chat(false);  // not heard while hidden

  fade(0.1);
  EXPECT_TRUE(bar().shown());
  EXPECT_TRUE(chatBadgeShown());
  EXPECT_EQ(notice()->state(), RollingNotice::kRepeating);  // the next entry at once
  EXPECT_NE(notice()->text()->text().find("hello"), std::string::npos);  // the list kept
}

TEST_F(MenuTopTest, TheStageFadeDrivesTheBar) {
  switchTo("full");  // hides both bars
  settle();
  EXPECT_FALSE(bar().shown());
  EXPECT_FALSE(topShown());
  switchTo("modA");
  stepFrames(1);
  EXPECT_TRUE(bar().shown());  // rebuilt as soon as it starts to appear
  settle();
  EXPECT_EQ(bar().alpha(), 1);
  EXPECT_EQ(bar().y(), 0);
}

TEST_F(MenuTopTest, FullPowerClearsTheNextRefillTime) {
  auto user = rt::Object::create();
  user->set("power", 30);
  user->set("powerMax", 30);
  user->set("powerNextTime", 120);
  info->set("user", rt::Value(user));
  fade(0);
  fade(1);
  EXPECT_EQ(user->get("powerNextTime").toNumber(), 0);
}

}  // namespace
}  // namespace view::testing
