// The own guild's hub on the main stage: its texts from the guild record, the announcement's right and
// notice, the member fetch before the information pop-up, the war notice once per raised flag with the
// effects, and a PNG with pixel probes.

#include "game/view/alliance/MyAllianceMainPanel.h"
#include "game/view/alliance/AllianceUpgradePop.h"

#include <gtest/gtest.h>

#include "game/model/info_arena.h"
#include "game/model/info_user.h"
#include "game/net/guild.h"
#include "tests/game/view/alliance/GuildFixture.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapMovie.h"

namespace view::alliance {
namespace {

namespace net = game::net;
using view::testing::named;

constexpr uint32_t kEffectColour = 0xFF30D0F0;

class MyAllianceMainPanelTest : public testing::GuildFixture {
 protected:
  MyAllianceMainPanelTest() {
    useTexts({{"GVATI0007", "Guild"}, {"GVATXT0019", "%s"}, {"GVATXT0020", "Lv%s"}, {"GVATXT0013", "Boss %s"},
              {"GVATXT0021", "Id %s"}, {"GVATXT0015", "%s/%s"}, {"GVATXT0014", "Rank %s"}, {"GVATXT0083", "none"},
              {"GVATXT0022", "%s"}, {"GVATXT0076", "Coins %s"}, {"GVSTX0026", "w"}, {"GVABT0029", "Task"},
              {"GVABT0030", "War"}, {"GVABT0011", "Events"}, {"GVABT0010", "Buildings"}, {"GVABT0009", "Members"},
              {"GVABT0002", "Rank"}});
    movies["assets/movie/view.alliance.btnEff.as3Movie"] = {2, 200, 80, kEffectColour};
    joinGuild(3, {member(2, 7, "Boss")});
  }
  std::shared_ptr<MyAllianceMainPanel> open() { return module<MyAllianceMainPanel>("view_MyAllianceMainPanel"); }
};

TEST_F(MyAllianceMainPanelTest, TextsFollowTheGuildRecordAndAPng) {
  auto own = view::services().info().alliance();
  own.setAnnouncement("<b>all</b> welcome");
  own.me().setMoney(123456);
  auto hub = open();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(shows(*named<rt::Sprite>(*hub, "infoArea"), "rank", "GVATXT0014", {rt::Value("none")}));
  EXPECT_TRUE(shows(*named<rt::Sprite>(*hub, "infoArea"), "members", "GVATXT0015", {rt::Value(2.0), rt::Value(30.0)}));
  EXPECT_TRUE(shows(*layerOf(*hub), "coins", "GVATXT0076", {rt::Value("12w")}));
  EXPECT_EQ(named<rt::TextField>(*hub, "announcement")->text(), "<b>all</b> welcome");  // plain text, not markup
  for (const char* b : {"back", "task", "war", "events", "buildings", "members", "rank"})
    EXPECT_NE(hub->button(b), nullptr) << b;
  EXPECT_EQ(named(*hub, "warEffect"), nullptr);

  auto& r = snap("my_guild_hub.png");
  auto rgb = [&](const std::shared_ptr<rt::Sprite>& s, double dx, double dy) {
    const rt::Rectangle box = s->getBounds(stage.get());
    return r.pixel(static_cast<int>(box.x + dx), static_cast<int>(box.y + dy)) & 0xFFFFFF;
  };
  // Each area's gold border where the layout puts it, its inside darker.
  EXPECT_EQ(rgb(named<rt::Sprite>(*hub, "infoArea"), 1, 60), 0xC8A060u);
  EXPECT_EQ(rgb(named<rt::Sprite>(*hub, "announcementArea"), 1, 60), 0xC8A060u);
  EXPECT_NE(rgb(named<rt::Sprite>(*hub, "infoArea"), 300, 100), 0xC8A060u);

  own.me().setMoney(99999);
  own.setRank(4);
  view::services().info().alliance().setLevel(9);  // no level row: the maximum is 0
  press(*layerOf(*hub)->getChildByName("name"));
  hub = open();
  EXPECT_TRUE(shows(*layerOf(*hub), "coins", "GVATXT0076", {rt::Value("99999")}));
  EXPECT_TRUE(shows(*named<rt::Sprite>(*hub, "infoArea"), "rank", "GVATXT0014", {rt::Value(4.0)}));
  EXPECT_TRUE(shows(*named<rt::Sprite>(*hub, "infoArea"), "members", "GVATXT0015", {rt::Value(2.0), rt::Value(0.0)}));
}

TEST_F(MyAllianceMainPanelTest, TheAnnouncementNeedsTheRightAndFollowsItsNotice) {
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  // The marker takes taps on its art, and only there.
  recorder->pictures = [](std::string_view path) -> std::shared_ptr<rt::BitmapData> {
    return path == "art/bp_gonggao.png" ? rt::BitmapData::create(32, 24, true, 0xFFC8A060) : nullptr;
  };
  auto hub = open();
  tapOn(*named<rt::Sprite>(*hub, "announcementArea"));
  EXPECT_TRUE(prompted("alliancePowerNotEnough"));  // the elite's row has no announcement right
  EXPECT_FALSE(saw("场景.弹出窗口:view_allianceAnnouncePop"));

  view::services().info().alliance().me().setPost(7);
  press(*layerOf(*hub)->getChildByName("name"));
  hub = open();
  tapOn(*named<rt::Sprite>(*hub, "announcementArea"));
  EXPECT_TRUE(saw("场景.弹出窗口:view_allianceAnnouncePop"));
  EXPECT_TRUE(prompts.empty());
  // The marker answers for itself and opens the editor once, not once more through the area.
  scenes.clear();
  auto marker = named<rt::Sprite>(*hub, "announcementArea")->getChildByName("marker");
  // The editor the area opened is closed first, as the player closes it.
  if (auto veil = named<rt::Sprite>(*stage, "veil")) close(veil->parent());
  tapOn(*marker);
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "场景.弹出窗口:view_allianceAnnouncePop"), 1);
  // Beside its art, past the area's right end, a tap reaches nothing.
  scenes.clear();
  const rt::Rectangle art = marker->getBounds(stage.get());
  stage->injectMouseDown(art.right() + 10, art.y + art.height / 2);
  stage->injectMouseUp(art.right() + 10, art.y + art.height / 2);
  EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "场景.弹出窗口:view_allianceAnnouncePop"), 0);
  view::services().info().alliance().setAnnouncement("new words");
  frame::g::event().runEventBridge("公会公告数据更新");
  EXPECT_EQ(named<rt::TextField>(*hub, "announcement")->text(), "new words");
}

TEST_F(MyAllianceMainPanelTest, TheInformationAreaFetchesTheMembersFirst) {
  expectErrorLine("框架 Error 模块");
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  auto hub = open();
  tapOn(*named<rt::Sprite>(*hub, "infoArea"));
  ASSERT_EQ(sends.size(), 1u);
  ASSERT_NE(sends.back().as<net::CS_PACK_MEMBER_GUILD_RQ>(), nullptr);
  EXPECT_FALSE(saw("场景.弹出窗口:view_allianceInfoPop"));
  answer(refusal<net::SC_PACK_MEMBER_GUILD_RS>(0x80004E79u));
  EXPECT_TRUE(prompted("allianceBeAccept"));
  EXPECT_EQ(view::services().info().alliance().members().getAll().size(), 2u);

  tapOn(*named<rt::Sprite>(*hub, "infoArea"));
  net::SC_PACK_MEMBER_GUILD_RS rs;
  auto m = std::make_shared<net::Stru_CL_MEMBER_GUILD_DATA>();
  m->miUserID = 9;
  m->miUserPost = 5;
  m->miGuildGold = 77;
  rs.miMemberList->push_back(m);
  rs.miMemberCount = 1;
  answer(rs);
  auto members = view::services().info().alliance().members().getAll();
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].post(), 5u);
  EXPECT_EQ(members[0].money(), 0u);  // the coins of the reply are not kept
  EXPECT_EQ(view::services().info().alliance().me().post(), 3u);
  EXPECT_TRUE(saw("场景.弹出窗口:view_allianceInfoPop"));
}

TEST_F(MyAllianceMainPanelTest, TheWarNoticeShowsOncePerRaisedFlagWithTheEffects) {
  expectErrorLine("框架 Error 模块");
  auto user = view::services().info().user();
  user.setBangZhanIng(true);
  auto temp = view::services().info().indexTemp();
  temp.setMax_alliance_task_num(3);
  temp.setAlliance_task_num(1);
  auto hub = open();
  EXPECT_FALSE(user.BangZhanIng());
  ASSERT_NE(named(*hub, "warEffect"), nullptr);
  ASSERT_NE(named(*hub, "taskEffect"), nullptr);
  EXPECT_TRUE(prompted("allianceFight"));
  confirm("allianceFight");
  EXPECT_TRUE(view::services().settings().asTemp().bangzhanDataInvalid());
  EXPECT_TRUE(saw("场景.切换模块:view_bangZhan"));

  temp.setAlliance_task_num(3);  // no task left
  press(*layerOf(*hub)->getChildByName("name"));
  hub = open();
  EXPECT_FALSE(prompted("allianceFight"));
  EXPECT_EQ(named(*hub, "warEffect"), nullptr);
  EXPECT_EQ(named(*hub, "taskEffect"), nullptr);
}

// The glow over the task button while tasks are left stands centred on it and takes no touch: a tap on
// its left half, under the glow, reaches the button.
TEST_F(MyAllianceMainPanelTest, TheTaskGlowStandsOnItsButtonAndLetsItsTapsThrough) {
  auto temp = view::services().info().indexTemp();
  temp.setMax_alliance_task_num(3);
  temp.setAlliance_task_num(1);
  auto hub = open();
  auto glow = named(*hub, "taskEffect");
  ASSERT_NE(glow, nullptr);
  const rt::Rectangle button = hub->button("task")->getBounds(stage.get());
  const rt::Rectangle drawn = glow->getBounds(stage.get());
  EXPECT_NEAR(drawn.x + drawn.width / 2, button.x + button.width / 2, 1);
  EXPECT_NEAR(drawn.y + drawn.height / 2, button.y + button.height / 2, 1);
  tapAt(button.x + button.width / 4, button.y + button.height / 2);
  EXPECT_TRUE(saw("场景.切换模块:view_sectTaskPanel"));
}

// An upgrade made in the pop-up over the hub shows on the hub beneath at once: its level and the new level's
// member maximum, as the information pop-up shows them.
TEST_F(MyAllianceMainPanelTest, AnUpgradeShowsOnTheHubBeneath) {
  auto own = view::services().info().alliance();
  own.setGold(1000);
  auto hub = open();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(shows(*named<rt::Sprite>(*hub, "infoArea"), "level", "GVATXT0020", {rt::Value(2.0)}));
  auto upgrade = pop<AllianceUpgradePop>("view_allianceUpgradePop");
  ASSERT_NE(upgrade, nullptr);
  tapOn(*named(*upgrade, "upgrade"));
  ASSERT_EQ(sentCount<net::CS_PACK_GUILD_UPGRADE_RQ>(), 1u);
  answer(net::SC_PACK_GUILD_UPGRADE_RS{});
  EXPECT_TRUE(shows(*named<rt::Sprite>(*hub, "infoArea"), "level", "GVATXT0020", {rt::Value(3.0)}));
  EXPECT_TRUE(shows(*named<rt::Sprite>(*hub, "infoArea"), "members", "GVATXT0015", {rt::Value(2.0), rt::Value(40.0)}));
  EXPECT_EQ(view::testing::allOf<ui::BitmapText>(*named<rt::Sprite>(*hub, "infoArea")).size(), 5u);  // one of each, none left over
}

}  // namespace
}  // namespace view::alliance
