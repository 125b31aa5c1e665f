// The home screen on the main stage: its polls on the manual clock, the new-mail badge, the plaza fit, the
// badges, the tap routing with its level gates, the wheel and the world boss.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/display/MouseEvent.h"
#include "engine/value/Object.h"
#include "engine/display/Rectangle.h"
#include "lib/file/BitmapMovieData.h"
#include "engine/display/BitmapData.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_guild.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system/GuideAnchors.h"
#include "game/net/guild.h"
#include "game/view/components/ITipNumber.h"
#include "tests/game/model/read/ConfigRows.h"
#include "tests/game/view/home/HomeFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapMovie.h"

namespace view::home::testing {
namespace {

using view::testing::named;

class IndexTest : public HomeFixture {
 protected:
  int32_t badge(const std::shared_ptr<rt::DisplayObject>& b) {
    auto* n = dynamic_cast<components::ITipNumber*>(b.get());
    return n ? n->value() : -1;
  }
  void tapBuilding(int id) {
    auto bt = home()->building(id);
    const rt::Point p = onStage(*bt, 0, 15);  // the label, which never hops
    tapAt(p.x, p.y);
  }
  // Low on the button: its upper part lies under the top bar.
  void tapTopButton(int i) {
    const rt::Point p = onStage(*home(), kTopButtonLeft[static_cast<size_t>(i - 1)] + 44, kTopButtonTop + 80);
    tapAt(p.x, p.y);
  }
  std::shared_ptr<rt::DisplayObject> mailBadge() { return named(*home(), "msgNum"); }
  // The world boss entrance's glow movie: one frame, drawn around its centre.
  void bossGlow(std::shared_ptr<rt::BitmapData> picture) {
    recorder->movies = [picture](std::string_view path) -> std::shared_ptr<lib::BitmapMovieData> {
      if (path != "assets/movie/view.worldboss.effect.as3Movie") return nullptr;
      auto movie = lib::BitmapMovieData::instance();
      auto frame = lib::BitmapMovieDataFrameItem::instance();
      frame->data = lib::BitmapDataItem::instance();
      frame->data->x = -picture->width() / 2.0;
      frame->data->y = -picture->height() / 2.0;
      frame->data->setBitmapData(picture);
      movie->data.push_back(frame);
      return movie;
    };
  }
  bool mailBadgeShown() { return mailBadge() != nullptr; }
};

TEST_F(IndexTest, ReturnVisitsPollOnlyMoreThanFiveMinutesApart) {
  openHome();
  EXPECT_EQ(polls, (std::vector<std::string>{"index_repeat_run"}));  // the first build; no guild
  const double built = home()->lastTime();
  polls.clear();
  leaveHome();
  advance(300000 - (loop().now() - built));
  openHome();
  EXPECT_TRUE(polls.empty());  // exactly 300,000 ms
  leaveHome();
  advance(300001 - (loop().now() - built));
  openHome();
  EXPECT_EQ(polls, (std::vector<std::string>{"index_repeat_run"}));
}

TEST_F(IndexTest, InAGuildTheVisitsAlternateMailAndNewsAndStopNewIconPollsAtOnce) {
  view::services().info().alliance().setId(7);
  user().setLevel(14);  // below "mainBtOpen0": no news at the first build
  openHome();
  EXPECT_EQ(polls, (std::vector<std::string>{"index_repeat_run"}));
  polls.clear();
  for (int visit = 0; visit < 3; ++visit) {
    leaveHome();
    advance(300001);
    openHome();
  }
  EXPECT_EQ(polls, (std::vector<std::string>{"index_repeat_run", "index_repeat_run_chat", "index_repeat_run"}));
  polls.clear();
  frame::g::event().runEventBridge("stop_new_icon");
  EXPECT_EQ(home()->lastTime(), -300000);
  leaveHome();
  openHome();
  EXPECT_EQ(polls, (std::vector<std::string>{"index_repeat_run_chat"}));
}

TEST_F(IndexTest, NewMailRaisesTheBadgeOnceAndAlwaysStoresTheNewestId) {
  user().setId(501);
  openHome();
  auto& event = frame::g::event();
  event.runEventBridge("getted_new_message", rt::Value(0u));
  EXPECT_FALSE(mailBadgeShown());
  event.runEventBridge("getted_new_message", rt::Value(40u));
  ASSERT_TRUE(mailBadgeShown());
  auto stored = [this] {
    return view::services().settings().lastMessage().asObject()->get("501").asObject()->get("msgId").toUint32();
  };
  EXPECT_EQ(stored(), 40u);
  // It bounces: 24 px up in 0.15 s, back, then smaller hops.
  const double rest = mailBadge()->y();
  advanceWithFrames(150);
  EXPECT_NEAR(mailBadge()->y(), rest - 24, 0.5);
  event.runEventBridge("getted_new_message", rt::Value(41u));  // while pending: stored, no second badge
  EXPECT_EQ(stored(), 41u);
  tapTopButton(4);
  EXPECT_FALSE(mailBadgeShown());
  EXPECT_EQ(switches.back(), "view_messagePanel");
  openHome();
  event.runEventBridge("getted_new_message", rt::Value(41u));  // read already: no badge again
  EXPECT_FALSE(mailBadgeShown());
  // Leaving stops a bouncing badge and keeps it pending; the next activation shows it again.
  event.runEventBridge("getted_new_message", rt::Value(42u));
  leaveHome();
  EXPECT_FALSE(mailBadgeShown());
  openHome();
  EXPECT_TRUE(mailBadgeShown());
  event.runEventBridge("stop_new_icon");
  EXPECT_FALSE(mailBadgeShown());
  leaveHome();
  openHome();
  EXPECT_FALSE(mailBadgeShown());  // nothing pending any more
}

TEST_F(IndexTest, PlazaFitsUnderTheStripAndCarriesTheBuildingsByItsScale) {
  art["art/main_quanbg.png"] = {600, 300, 0xFF406040};
  auto index = openHome();
  auto strip = named<IndexTeam>(*index, "top");
  ASSERT_TRUE(strip);
  const double stripBottom = strip->y() + strip->height();
  const PlazaFit fit = fitPlaza(600, 300, stripBottom, view::services().settings().heightCenter());
  ASSERT_NE(fit.scale, 1);
  auto plaza = named(*index, "bg");
  ASSERT_TRUE(plaza);
  EXPECT_EQ(plaza->x(), 20);
  EXPECT_EQ(plaza->y(), fit.y);
  EXPECT_DOUBLE_EQ(plaza->scaleY(), fit.scale);
  EXPECT_EQ(index->building(4)->y(), fit.y + anchorY(4, fit.scale));
  EXPECT_EQ(index->building(4)->x(), 20 + 372);
  // A second activation without a leave puts everything where the first did.
  const double y4 = index->building(4)->y();
  tapAt(5, 900);  // a press opens the activation gate again
  switchTo("view_index");
  EXPECT_EQ(index->building(4)->y(), y4);
  EXPECT_EQ(named(*index, "bg")->y(), fit.y);
  // Leaving gives the plaza and the buildings' pictures back.
  leaveHome();
  EXPECT_EQ(named(*index, "bg"), nullptr);
  EXPECT_EQ(index->building(4)->parent(), nullptr);
}

TEST_F(IndexTest, BuildingTapsOpenTheirScreensFromTheirLevel) {
  user().setLevel(11);
  openHome();
  tapBuilding(4);  // evolution opens at 12
  EXPECT_EQ(toasts, (std::vector<std::string>{"GGTIP0030"}));
  EXPECT_EQ(recorder->toastFills.back().front().toInt32(), 12);
  EXPECT_EQ(sounds.back(), "s_bt@音效");
  user().setLevel(12);
  sounds.clear();
  tapBuilding(4);
  EXPECT_EQ(switches.back(), "view_evolutionPanel");
  EXPECT_EQ(sounds, (std::vector<std::string>{"s_bt@音效"}));
  openHome();
  tapBuilding(6);  // the bag is a window
  EXPECT_EQ(toasts.size(), 1u);
  openHome();
  // It hops, about every 3 s: level 10 and free resets left.
  double low = 1e9, high = -1e9;
  for (int step = 0; step < 70; ++step) {
    advanceWithFrames(50);
    low = std::min(low, home()->building(1)->icon()->y());
    high = std::max(high, home()->building(1)->icon()->y());
  }
  EXPECT_GT(high - low, 40);
  tapBuilding(1);
  EXPECT_EQ(switches.back(), "view_zhenfa_list");
  // A tap on the plaza away from everything only releases.
  openHome();
  const size_t before = switches.size();
  tapAt(320, 955);
  EXPECT_EQ(switches.size(), before);
}

// The guild fetch at login reads "mainBtOpen0" as 15 without its row; the building itself has no gate then.
TEST_F(IndexTest, WithoutItsRowABuildingOpensAtAnyLevel) {
  vars.erase("mainBtOpen0");
  vars.erase("mainBtOpen1");
  user().setLevel(1);
  openHome();
  tapBuilding(1);
  EXPECT_EQ(switches.back(), "view_zhenfa_list");
  openHome();
  const size_t before = sends.size();
  tapBuilding(0);
  EXPECT_EQ(sends.size(), before + 1);
  EXPECT_TRUE(toasts.empty());
}

// The guild standing is asked for while the home slides out; a request lost for good opens nothing and
// brings the home back.
TEST_F(IndexTest, TheGuildBuildingSlidesTheHomeOutWhileAskingAndBackWhenNoAnswerComes) {
  expectErrorLine("allianceFail失败");
  auto index = openHome();
  switches.clear();
  const size_t before = sends.size();
  tapBuilding(0);
  ASSERT_EQ(sends.size(), before + 1);
  ASSERT_NE(sends.back().as<game::net::CS_PACK_PLAYER_GUILD_APPLICATION_LIST_RQ>(), nullptr);
  stepFrames(2);
  EXPECT_LT(main->centreLayer()->x(), 0);
  giveUp<game::net::CS_PACK_PLAYER_GUILD_APPLICATION_LIST_RQ>();
  settle();
  EXPECT_TRUE(switches.empty());
  EXPECT_EQ(main->module(), index);
  EXPECT_EQ(main->centreLayer()->x(), 0);
  EXPECT_EQ(main->centreLayer()->alpha(), 1);
}

// Two taps 0.1 s apart on the album: the first opens it, the second is the rest of that double tap and
// reaches nothing on the album; a tap after the double click's time, or elsewhere, reaches it.
TEST_F(IndexTest, TheSecondTapOfADoubleTapNeverReachesTheScreenTheFirstOpened) {
  openHome();
  auto windows = named<rt::DisplayObjectContainer>(*main, "win");
  ASSERT_NE(windows, nullptr);
  const rt::Point album8 = onStage(*home()->building(8), 0, 15);
  tapAt(album8.x, album8.y);
  ASSERT_EQ(windows->numChildren(), 1);
  auto album = windows->getChildAt(0);
  int presses = 0;
  album->addEventListener(rt::MouseEvent::MOUSE_DOWN, rt::makeFunction([&](rt::Args) { ++presses; }));
  advanceWithFrames(100);
  tapAt(album8.x, album8.y);
  EXPECT_EQ(presses, 0) << "the second tap of the double tap";
  EXPECT_EQ(windows->numChildren(), 1);
  tapAt(320, 700);
  EXPECT_EQ(presses, 1) << "a tap elsewhere";
  advanceWithFrames(500);
  tapAt(album8.x, album8.y);
  EXPECT_EQ(presses, 2) << "a tap after the double click's time";
}

TEST_F(IndexTest, TopButtonsAndBadges) {
  user().setLevel(17);
  view::services().info().sect().setSect_task_num(5);
  auto index = openHome();
  EXPECT_EQ(badge(named(*index, "sectNum")), 0);  // below "SectOpenLevel"
  tapTopButton(3);
  EXPECT_EQ(toasts.back(), "GGTIP0016");
  user().setLevel(18);
  leaveHome();
  openHome();
  EXPECT_EQ(badge(named(*index, "sectNum")), 15);
  view::services().info().indexTemp().setCur_task_view(1);
  tapTopButton(3);
  EXPECT_EQ(switches.back(), "view_sectTaskPanel");
  EXPECT_EQ(view::services().info().indexTemp().cur_task_view(), 0);
  view::services().info().sect().setSect_task_num(20);
  openHome();
  EXPECT_EQ(badge(named(*index, "sectNum")), 0);
  tapTopButton(3);
  EXPECT_EQ(toasts.back(), "GGTIP0015");
  // A press lights the button; the release gives its colours back.
  const rt::Point p = onStage(*index, kTopButtonLeft[1] + 44, kTopButtonTop + 80);
  stage->injectMouseDown(p.x, p.y);
  EXPECT_NE(index->topButton(2)->colorTransform().redOffset, 0);
  stage->injectMouseUp(p.x, p.y);
  EXPECT_EQ(index->topButton(2)->colorTransform().redOffset, 0);
}

TEST_F(IndexTest, WheelShowsWhileTurnsRemainAndOpeningItLowersNothing) {
  vars["turntableenable"] = "1";
  handle::GetRewardCoolDown::turnTableRemain() = 2;
  auto index = openHome();
  auto wheel = named(*index, "zhuanpan");
  ASSERT_NE(wheel, nullptr);
  const double turned = wheel->rotation();
  advanceWithFrames(1000);
  EXPECT_NE(wheel->rotation(), turned);
  const rt::Point p = onStage(*index, 580, -20 - 10);
  tapAt(p.x, p.y);
  EXPECT_EQ(named(*index, "zhuanpan"), nullptr);
  EXPECT_EQ(handle::GetRewardCoolDown::turnTableRemain(), 2);  // only a confirmed turn lowers it
  leaveHome();
  openHome();
  EXPECT_NE(named(*index, "zhuanpan"), nullptr);
}

TEST_F(IndexTest, WheelStaysAwayWithoutTheSwitch) {
  handle::GetRewardCoolDown::turnTableRemain() = 3;
  EXPECT_EQ(named(*openHome(), "zhuanpan"), nullptr);
}

TEST_F(IndexTest, WorldBossFromItsLevelAndHiddenWithoutItsRow) {
  user().setLevel(29);
  auto index = openHome();
  EXPECT_EQ(named(*index, "worldBoss"), nullptr);
  user().setLevel(30);
  leaveHome();
  openHome();
  auto boss = named(*index, "worldBoss");
  ASSERT_NE(boss, nullptr);
  vars.erase("otherBtOpen4");
  leaveHome();
  openHome();
  EXPECT_EQ(named(*index, "worldBoss"), nullptr);
}

// The entrance, animated until the first tap and still after it, stands whole on the stage, below the top
// bar, and a tap on it opens the world boss.
TEST_F(IndexTest, TheWorldBossEntranceIsOnTheStageAndAnswersATap) {
  bossGlow(rt::BitmapData::create(100, 110, true, 0xFFC03030));
  art["art/worldboss_still.png"] = {120, 110, 0xFF3030C0};
  user().setLevel(35);
  auto index = openHome();
  for (const char* state : {"animated", "still"}) {
    SCOPED_TRACE(state);
    auto boss = named(*index, "worldBoss");
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(view::testing::allOf<ui::BitmapMovie>(*std::dynamic_pointer_cast<rt::DisplayObjectContainer>(boss)).empty(),
              std::string(state) == "still");  // animated until the first tap
    ASSERT_NE(boss, nullptr);
    const rt::Rectangle at = boss->getBounds(stage.get());
    EXPECT_GT(at.width, 0);
    EXPECT_GE(at.x, 0);
    EXPECT_LE(at.x + at.width, 640);
    switches.clear();
    tapOn(*boss);
    ASSERT_FALSE(switches.empty()) << "a tap reaches the entrance";
    EXPECT_EQ(switches.back(), "view_worldboss");
    advanceWithFrames(600);
    leaveHome();
    user().setLevel(35);  // the world boss screen, opened for real, has taken the player's record over
    openHome();
  }
}

// The glow around the entrance reaches well past its picture, up into the line-up strip: only the picture
// takes a tap, and one on the glow's empty frame stays with what lies there.
TEST_F(IndexTest, OnlyTheWorldBossPictureTakesItsTaps) {
  auto glow = rt::BitmapData::create(400, 400, true, 0);
  glow->fillRect({120, 125, 160, 150}, 0x40FFD040);  // a faint ring around the picture
  bossGlow(glow);
  art["art/worldboss_still.png"] = {120, 110, 0xFF3030C0};
  user().setLevel(35);
  auto index = openHome();
  auto boss = named(*index, "worldBoss");
  ASSERT_NE(boss, nullptr);
  const rt::Rectangle picture{boss->x(), boss->y(), 120, 110};
  const rt::Point inGlow = onStage(*index, picture.x + 60, picture.y - 100);
  tapAt(inGlow.x, inGlow.y);
  EXPECT_EQ(std::count(switches.begin(), switches.end(), "view_worldboss"), 0) << "the glow's frame took the tap";
  advanceWithFrames(600);
  switches.clear();
  const rt::Point onPicture = onStage(*index, picture.x + 60, picture.y + 55);
  tapAt(onPicture.x, onPicture.y);
  ASSERT_FALSE(switches.empty());
  EXPECT_EQ(switches.back(), "view_worldboss");
}

// The entrance's time text follows the server's boss activity once its list holds one: a fight the server has
// opened reads as under way whatever the device's hour, one long over as opening at 15:00.
TEST_F(IndexTest, TheWorldBossTextFollowsTheServersActivity) {
  model::test::ConfigRows rows;
  rows.add("activityMessage", {{"chapter_id", 20200}, {"play_id", 4}});
  recorder->tables = [&rows] {
    return std::shared_ptr<model::ReadModel>(std::shared_ptr<void>(), const_cast<model::ReadModel*>(&rows.read()));
  };
  useTexts({{"WBS00027", "15:00开启"}, {"WBS00028", "进行中"}});
  user().setLevel(35);
  const struct {
    const char* state;
    double start, end;  // seconds from now
    const char* text;
  } cases[] = {{"running", -600, 3600, "WBS00028"}, {"over two hours ago", -10800, -7200, "WBS00027"},
               {"running again", -10, 60, "WBS00028"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    auto list = view::services().info().copy().activityServerInfo();
    list.delAll();
    model::ActivityServerModel boss;
    boss.setActivityID(20200);
    const double now = view::services().nowMs() / 1000;
    boss.setActivityStartTime(now + c.start);
    boss.setActivityEndTime(now + c.end);
    list.addItem(boss);
    auto index = openHome();
    EXPECT_EQ(view::testing::textIdOf(*index, "worldBossTime"), c.text);
    leaveHome();
  }
}

TEST_F(IndexTest, TutorialAnchorsAndItsStart) {
  // The bottom bar answers the start by setting the first flow.
  int starts = 0;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.设置引导流程", rt::makeFunction([&starts](rt::Args) {
    ++starts;
  })).release();
  user().setLevel(1);
  user().setExp(0);
  auto index = openHome();
  EXPECT_EQ(starts, 1);
  auto anchor = model::GuideAnchors::the().find("6_2");
  ASSERT_TRUE(anchor);
  EXPECT_EQ(anchor->disp.lock(), index->building(4));
  EXPECT_EQ(anchor->height, 208);
  EXPECT_EQ(model::GuideAnchors::the().find("4_6")->disp.lock(), named(*index, "top"));
  leaveHome();
  openHome();
  EXPECT_EQ(starts, 1);  // the bar's handler acts once
}

}  // namespace
}  // namespace view::home::testing
