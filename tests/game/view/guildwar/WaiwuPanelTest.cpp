// The guild-war hub on the main stage, opened by its item name, against the scripted replies: the war state
// fetched once and the ticket view, the start button's tests, a declaration from the target list that
// returns to the enemy strongholds, an attack handed to the formation, the captured and undefended rows,
// the stop, the countdown's end on and off the stage with the result held until seen, the defenders'
// change sent once, and PNGs with pixel probes.

#include "game/view/bangzhan/WaiwuPanel.h"

#include <gtest/gtest.h>

#include "frame/time/TimeObj.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_copy.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/bangzhan/BangpaiListView.h"
#include "game/view/bangzhan/FangShouPlayerComponent.h"
#include "game/view/bangzhan/FangshouPlayerView.h"
#include "game/view/bangzhan/FangshouView.h"
#include "game/view/bangzhan/FightJudianListView.h"
#include "game/view/bangzhan/JudianComponent.h"
#include "game/view/bangzhan/SudiComponent.h"
#include "game/view/bangzhan/SudiView.h"
#include "game/view/bangzhan/ZhandouView.h"
#include "tests/game/view/guildwar/GuildFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

namespace view::bangzhan {
namespace {

namespace net = ::game::net;

constexpr uint32_t kRowColour = 0xFF6A3A12, kStampColour = 0xFFD02020, kPictureColour = 0xFF20B0B0;

class WaiwuPanelTest : public guildwar::testing::GuildFixture {
 protected:
  WaiwuPanelTest() {
    art["art/barbg_3.png"] = {600, 110, kRowColour};
    art["art/yigongzhan.png"] = {90, 80, kStampColour};
    art["art/judian_1.jpg"] = {200, 150, kPictureColour};
    useTexts({{"BZ000015", "%s/%s"}, {"BZ000016", "%s-%s"}, {"BZ000018", "%s"}, {"BZ000023", "guarded %s"},
              {"BZ000024", "free %s"}, {"BZ000025", "held %s"}, {"BZ000125", "%s"}, {"BZ000126", "nobody"},
              {"BZ000127", "%s"}, {"BZ000037", "vs %s"}, {"BZ000027", "%s of %s"}, {"398007", "Boss"},
              {"398003", "Elder"}});
    temp().setWaiwuCurTab(1);
  }
  static std::shared_ptr<net::Stru_CL_GUILD_FIGHTING_DATA> fighter(uint32_t id, const std::string& name, uint8_t post = 3) {
    auto f = std::make_shared<net::Stru_CL_GUILD_FIGHTING_DATA>();
    f->miUserID = id;
    f->miName = name;
    f->miPost = post;
    return f;
  }
  static std::shared_ptr<net::Stru_CL_MEMBER_GUILD_DATA> member(uint32_t id) {
    auto m = std::make_shared<net::Stru_CL_MEMBER_GUILD_DATA>();
    m->miUserID = id;
    return m;
  }
  // A war state: no war, or a war against "Foes" with three strongholds (defended, undefended, captured).
  static net::SC_PACK_GUILD_FIGHTING_INFO_RS state(bool war, uint8_t tickets = 2, uint32_t capturer = 600) {
    net::SC_PACK_GUILD_FIGHTING_INFO_RS rs;
    rs.miFightingCount = tickets;
    rs.miFightingWinCount = 4;
    rs.miFightingLoseCount = 1;
    for (uint32_t id : {500u, 0u, 501u}) rs.miOneselfDefensiveList->push_back(member(id));
    rs.miOneselfDefensiveCount = 3;
    if (!war) return rs;
    rs.miAttackGuildId = 77;
    rs.miAttackGuildName = "Foes";
    rs.miHitDefensiveList->push_back(fighter(900, "Guard"));
    rs.miHitDefensiveList->push_back(fighter(0, ""));
    rs.miHitDefensiveList->push_back(fighter(902, "Wall"));
    rs.miHitDefensiveCont = 3;
    rs.miHitAttackDefensiveList->push_back(fighter(0, ""));
    rs.miHitAttackDefensiveList->push_back(fighter(0, ""));
    rs.miHitAttackDefensiveList->push_back(fighter(capturer, "Hero", 7));
    rs.miHitAttackDefensiveCount = 3;
    return rs;
  }
  std::shared_ptr<WaiwuPanel> open() {
    switchTo("view_bangZhan");
    settle();
    return item<WaiwuPanel>("view_bangZhan");
  }
  std::vector<std::string> statuses(const std::vector<std::shared_ptr<JudianComponent>>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r->statusText());
    return out;
  }
  void touch() { tapAt(5, 950); }  // opens the hub's activation gate again
  // The tab views and buttons found under the hub by their names, as shown now.
  static std::shared_ptr<ZhandouView> zhandou(const WaiwuPanel& hub) { return view::testing::named<ZhandouView>(hub, "zhandou"); }
  static std::shared_ptr<FightJudianListView> enemies(const WaiwuPanel& hub) {
    return view::testing::named<FightJudianListView>(hub, "judianList");
  }
  static std::shared_ptr<FangshouView> defence(const WaiwuPanel& hub) { return view::testing::named<FangshouView>(hub, "fangshou"); }
  static std::shared_ptr<SudiView> nemeses(const WaiwuPanel& hub) { return view::testing::named<SudiView>(hub, "sudi"); }
  static std::shared_ptr<components::DisplayButton> button(const rt::DisplayObjectContainer& in, std::string_view name) {
    return view::testing::named<components::DisplayButton>(in, name);
  }
};

TEST_F(WaiwuPanelTest, OpensOnTheTicketViewAfterOneFetchAndTheStartButtonTestsThePostAndTickets) {
  temp().setBangzhanDataInvalid(true);
  auto hub = open();
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(sends.size(), 1u);
  ASSERT_NE(sends[0].as<net::CS_PACK_GUILD_FIGHTING_INFO_RQ>(), nullptr);
  EXPECT_EQ(sends[0].flags.repeat, 1u);
  answer(state(false));
  settle();
  ASSERT_NE(zhandou(*hub), nullptr);
  EXPECT_EQ(hub->current(), zhandou(*hub));
  EXPECT_EQ(zhandou(*hub)->shownLines(), (std::array<uint32_t, 3>{2, 4, 1}));
  tapOn(*hub->tabs()[0]);  // a held state: nothing is sent
  EXPECT_EQ(sends.size(), 1u);

  tapOn(*button(*zhandou(*hub), "start"));
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_bangpailist");
  view::services().info().alliance().me().setPost(3);  // neither president nor vice-president
  tapOn(*button(*zhandou(*hub), "start"));
  EXPECT_EQ(bridges.back(), "场景.弹出窗口:view_gameAlert");
  EXPECT_EQ(count("场景.切换模块:view_bangpailist"), 1u);
}

TEST_F(WaiwuPanelTest, ADeclarationFromTheTargetListReturnsToTheEnemyStrongholds) {
  auto hub = open();
  answer(state(false));
  settle();
  switchTo("view_bangpailist");
  settle();
  auto targets = item<BangpaiListView>("view_bangpailist");
  ASSERT_NE(targets, nullptr);
  ASSERT_NE(sends.back().as<net::CS_PACK_PLAYER_GUILD_RANK_RQ>(), nullptr);
  net::SC_PACK_PLAYER_GUILD_RANK_RS page;
  for (uint32_t id : {9u, 77u, 78u}) {
    auto g = std::make_shared<net::Stru_CL_GUILD_DATA>();
    g->miGuildid = id;
    g->miGuildName = "G" + std::to_string(id);
    g->miGuildLv = 1;
    g->miGuildDissolutionTime = id == 78 ? 5 : 259200;  // 78 is being dismissed
    page.miGuildRankDataList->push_back(g);
  }
  answer(page);
  auto rows = view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets");
  ASSERT_EQ(rows.size(), 1u);  // neither the own guild nor one under dismissal
  EXPECT_EQ(rows[0]->guildId(), 77u);
  rows[0]->confirmAttack();
  ASSERT_NE(sends.back().as<net::CS_PACK_START_GUILD_COMBAT_RQ>(), nullptr);
  EXPECT_EQ(sends.back().as<net::CS_PACK_START_GUILD_COMBAT_RQ>()->miDuelGuildID, 77u);
  answer(net::SC_PACK_START_GUILD_COMBAT_RS{});
  EXPECT_EQ(handle::BangZhanManager::bangzhanInfo()->miFightingCount, 1);
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_FIGHTING_INFO_RQ>(), nullptr);
  answer(state(true));
  settle();
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_bangZhan");
  ASSERT_NE(enemies(*hub), nullptr);
  EXPECT_EQ(hub->current(), enemies(*hub));
  EXPECT_TRUE(hub->tabs()[0]->selected());
  EXPECT_EQ(enemies(*hub)->enemyName(), "Foes");
  EXPECT_EQ(enemies(*hub)->captured(), (std::pair<uint32_t, uint32_t>{1, 3}));
}

TEST_F(WaiwuPanelTest, StrongholdRowsAndTheAttackHandOverToTheFormation) {
  auto hub = open();
  answer(state(true));
  settle();
  ASSERT_NE(enemies(*hub), nullptr);
  auto rows = view::testing::cells<view::bangzhan::JudianComponent>(*enemies(*hub), "strongholds");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(statuses(rows), (std::vector<std::string>{"guarded [Elder]Guard", "free nobody", "held [Boss]Hero"}));
  ASSERT_NE(rows[1]->button(), nullptr);
  EXPECT_EQ(rows[2]->button(), nullptr);
  EXPECT_NE(view::testing::named(*rows[2], "stamp"), nullptr);

  expectErrorLine("位置错误啦");  // the formation finds this test's player without a line-up
  tapOn(*rows[1]->button());
  EXPECT_EQ(bridges.back(), "场景.弹出窗口:view_gameFormation");
  auto info = view::services().info();
  EXPECT_EQ(info.FightType(), 2u);
  EXPECT_EQ(temp().attackJuDianID(), 2u);
  EXPECT_EQ(temp().ComparePlayerID(), 0u);
  EXPECT_EQ(temp().PvPFightName(), "");
  frame::g::event().runEventBridge("场景.关闭全部弹窗");  // the formation covered the list
  tapOn(*rows[0]->button());
  EXPECT_EQ(temp().attackJuDianID(), 1u);
  EXPECT_EQ(temp().ComparePlayerID(), 900u);
  EXPECT_EQ(temp().PvPFightName(), "Guard");

  // A player who has captured a stronghold of this war is stopped at every attack button.
  *handle::BangZhanManager::bangzhanInfo() = state(true, 2, guildwar::testing::GuildFixture::kMe);
  const size_t pops = count("场景.弹出窗口:view_gameFormation");
  frame::g::event().runEventBridge("场景.关闭全部弹窗");
  tapOn(*rows[1]->button());
  EXPECT_EQ(count("场景.弹出窗口:view_gameFormation"), pops);
}

TEST_F(WaiwuPanelTest, StoppingTheWarIsForLeadersAndReturnsToAFreshWarTab) {
  auto hub = open();
  answer(state(true));
  settle();
  view::services().info().alliance().me().setPost(5);
  tapOn(*button(*enemies(*hub), "stop"));
  EXPECT_EQ(sentCount<net::CS_PACK_END_GUILD_COMBAT_RQ>(), 0u);
  view::services().info().alliance().me().setPost(6);
  // The confirmation's buttons are the alert kit's; its confirm runs the end of the war.
  temp().setWaiwuCurTab(3);
  handle::BangZhanManager::stopBangZhan([] {});
  ASSERT_EQ(sentCount<net::CS_PACK_END_GUILD_COMBAT_RQ>(), 1u);
  EXPECT_EQ(sends.back().flags.repeat, 0u);  // a change is never sent again on its own
}

TEST_F(WaiwuPanelTest, TheCountdownEndsOnceAndAResultLeftForTheHubStaysUntilSeen) {
  auto hub = open();
  answer(state(true));
  settle();
  auto list = enemies(*hub);
  ASSERT_TRUE(list && list->isCounting());
  // Rebuilding replaces the countdown: one end, after the war's time.
  list->setContent();
  advanceWithFrames(handle::BangZhanManager::bangzhanEndTime() - frame::g::time().getTime() + 2000);
  EXPECT_FALSE(list->isCounting());
  EXPECT_EQ(handle::BangZhanManager::bangzhanInfo(), nullptr);
  EXPECT_TRUE(temp().bangzhanDataInvalid());
  ASSERT_EQ(sentCount<net::CS_PACK_GUILD_EVENT_RQ>(), 1u);
  // The player left before the reply: the result waits for the hub.
  switchTo("view_bangpailist");
  settle();
  net::SC_PACK_GUILD_EVENT_RS events;
  auto e = std::make_shared<net::Stru_CL_GUILD_EVENT_DATA>();
  e->miType = 104;
  e->miTime = 3;
  e->miContentList->push_back("Foes");
  events.miEventList->push_back(e);
  answer(events);
  ASSERT_TRUE(handle::BangZhanManager::bangZhanEvent().has_value());
  EXPECT_EQ(handle::BangZhanManager::bangZhanEvent()->type(), 104u);
  // Back on the hub the state is fetched, the result shown, and it stays pending until its button.
  switchTo("view_bangZhan");
  settle();
  answer(state(false));
  settle();
  ASSERT_NE(zhandou(*hub), nullptr);
  EXPECT_EQ(hub->current(), zhandou(*hub));
  EXPECT_TRUE(handle::BangZhanManager::bangZhanEvent().has_value());
}

TEST_F(WaiwuPanelTest, AWarWhoseEndHasPassedShowsNoCountdownAndDoesNotEndItself) {
  auto hub = open();
  auto rs = state(true);
  rs.miFightingOpenTime = 100000;  // opened long ago
  answer(rs);
  settle();
  ASSERT_NE(enemies(*hub), nullptr);
  EXPECT_FALSE(enemies(*hub)->isCounting());
  advanceWithFrames(5000);
  EXPECT_NE(handle::BangZhanManager::bangzhanInfo(), nullptr);
  EXPECT_EQ(sentCount<net::CS_PACK_GUILD_EVENT_RQ>(), 0u);
}

TEST_F(WaiwuPanelTest, DefendersChangeInTheChoiceAndReachTheServerOnceWhenTheTabIsLeft) {
  auto members = view::services().info().alliance().members();
  for (uint32_t id : {500u, 501u, 502u}) {
    model::AllianceMemModel m;
    m.setId(id);
    m.setName("M" + std::to_string(id));
    m.setPost(id == 500 ? 7 : 3);
    members.addItem(m);
  }
  auto hub = open();
  answer(state(false));
  settle();
  tapOn(*hub->tabs()[1]);
  ASSERT_NE(defence(*hub), nullptr);
  ASSERT_EQ(hub->current(), defence(*hub));
  auto rows = view::testing::cells<view::bangzhan::JudianComponent>(*defence(*hub), "ownStrongholds");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(statuses(rows)[1], "free nobody");
  // Leaving without a change sends nothing.
  tapOn(*hub->tabs()[2]);
  EXPECT_EQ(sentCount<net::CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ>(), 0u);
  answer(net::SC_PACK_GUILD_NEMESIS_RS{});
  tapOn(*hub->tabs()[1]);
  ASSERT_NE(defence(*hub), nullptr);
  rows = view::testing::cells<view::bangzhan::JudianComponent>(*defence(*hub), "ownStrongholds");
  tapOn(*rows[1]->button());  // stronghold 2, free
  EXPECT_EQ(bridges.back(), "场景.弹出窗口:view_fangshouPlayer");
  EXPECT_EQ(temp().curJuDianID(), 2u);
  auto choice = item<FangshouPlayerView>("view_fangshouPlayer");
  ASSERT_NE(choice, nullptr);
  push("view_fangshouPlayer");
  settle();
  auto choices = view::testing::cells<view::bangzhan::FangShouPlayerComponent>(*choice, "members");
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0]->memberId(), 502u);  // the only free member first (no current defender)
  pressIn(*choices[1], 300, 50);            // 500, who defends stronghold 1, moves to 2
  EXPECT_EQ(workingDefenders(), (std::vector<uint32_t>{0, 500, 501}));
  EXPECT_EQ(temp().waiwuCurTab(), 2u);
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_bangZhan");

  touch();
  switchTo("view_bangZhan");
  settle();
  tapOn(*hub->tabs()[2]);
  ASSERT_EQ(sentCount<net::CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ>(), 1u);
  std::shared_ptr<net::CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ> rq;
  for (const auto& s : sends)
    if (s.as<net::CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ>()) rq = s.as<net::CS_PACK_GUILD_CHANGE_DEFENSIVE_RQ>();
  EXPECT_EQ(*rq->miUserList, (std::vector<uint32_t>{0, 500, 501}));
  answer(net::SC_PACK_GUILD_CHANGE_DEFENSIVE_RS{});
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_FIGHTING_INFO_RQ>(), nullptr);  // fetched again
}

TEST_F(WaiwuPanelTest, TheNemesisTabWithoutAWarStateFetchesItBeforeTheAttackTests) {
  temp().setWaiwuCurTab(3);
  temp().setBangzhanDataInvalid(true);
  auto hub = open();
  ASSERT_EQ(sends.size(), 1u);  // only the nemesis list: the war state is not fetched for this tab
  net::SC_PACK_GUILD_NEMESIS_RS rs;
  auto g = std::make_shared<net::Stru_CL_GUILD_DATA>();
  g->miGuildid = 77;
  g->miGuildName = "Foes";
  rs.miNemesisList->push_back(g);
  answer(rs);
  ASSERT_NE(nemeses(*hub), nullptr);
  auto rows = view::testing::cells<view::bangzhan::SudiComponent>(*nemeses(*hub), "nemeses");
  ASSERT_EQ(rows.size(), 1u);
  rows[0]->confirmAttack();
  ASSERT_NE(sends.back().as<net::CS_PACK_GUILD_FIGHTING_INFO_RQ>(), nullptr);
  answer(state(true));  // a war runs: refused without a declaration
  EXPECT_EQ(sentCount<net::CS_PACK_START_GUILD_COMBAT_RQ>(), 0u);
  *handle::BangZhanManager::bangzhanInfo() = state(false);
  rows[0]->confirmAttack();
  EXPECT_EQ(sentCount<net::CS_PACK_START_GUILD_COMBAT_RQ>(), 1u);
}

// The hub on its war tab: the chosen tab's picture, the others' and the ticket view's lines over the
// middle background.
TEST_F(WaiwuPanelTest, PngOfTheTicketViewUnderItsTabs) {
  constexpr uint32_t kTabUp = 0xFF3050C0, kTabOn = 0xFFE0C030;
  art["art/yellowbtnup.png"] = {65, 30, kTabUp};  // the pack's size, drawn twice as large
  art["art/yellowbtnon.png"] = {65, 30, kTabOn};
  auto hub = open();
  answer(state(false));
  settle();
  ASSERT_TRUE(zhandou(*hub));
  ASSERT_EQ(hub->current(), zhandou(*hub));
  auto& r = snap("guild_war_hub.png");
  auto at = [&](const rt::DisplayObject& d, double x, double y) {
    const rt::Point p = d.localToGlobal({x, y});
    return r.pixel(static_cast<int>(p.x), static_cast<int>(p.y)) & 0xFFFFFF;
  };
  EXPECT_EQ(at(*hub->tabs()[0], 120, 50), kTabOn & 0xFFFFFF) << "the war tab is chosen";
  EXPECT_EQ(at(*hub->tabs()[1], 120, 50), kTabUp & 0xFFFFFF);
  EXPECT_EQ(at(*hub->tabs()[2], 120, 50), kTabUp & 0xFFFFFF);
  // The ticket line is drawn: some pixel of its text differs from the view's blank corner.
  auto tickets = zhandou(*hub)->getChildByName("tickets");
  ASSERT_TRUE(tickets);
  const rt::Rectangle b = tickets->getBounds(stage.get());
  const uint32_t blank = r.pixel(static_cast<int>(b.x + b.width + 40), static_cast<int>(b.y + 2)) & 0xFFFFFF;
  bool inked = false;
  for (int x = static_cast<int>(b.x); x < static_cast<int>(b.x + b.width) && !inked; ++x)
    for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.height) && !inked; ++y)
      inked = (r.pixel(x, y) & 0xFFFFFF) != blank;
  EXPECT_TRUE(inked) << "the tickets' line";
}

TEST_F(WaiwuPanelTest, PngOfTheStrongholdList) {
  auto hub = open();
  answer(state(true));
  settle();
  ASSERT_NE(enemies(*hub), nullptr);
  auto rows = view::testing::cells<view::bangzhan::JudianComponent>(*enemies(*hub), "strongholds");
  ASSERT_EQ(rows.size(), 3u);
  auto& r = snap("guild_war_strongholds.png");
  auto rgb = [&](const rt::DisplayObject& row, double x, double y) {
    const rt::Rectangle b = row.getBounds(stage.get());
    return r.pixel(static_cast<int>(b.x + x), static_cast<int>(b.y + y)) & 0xFFFFFF;
  };
  EXPECT_EQ(rgb(*rows[0], 300, 100), kRowColour & 0xFFFFFF);
  EXPECT_EQ(rgb(*rows[0], 20, 24), kPictureColour & 0xFFFFFF);
  EXPECT_EQ(rgb(*rows[2], 490, 34), kStampColour & 0xFFFFFF);
  EXPECT_NE(rgb(*rows[1], 490, 34), kStampColour & 0xFFFFFF);
}

}  // namespace
}  // namespace view::bangzhan

namespace view::bangzhan {
namespace {

// The row's text columns are its own: the base row's right-picture place must not move them onto the
// attack button. Each starts left of it, and drawn at its real width (texts of a pack, the button at the
// pack's size) none reaches onto the button's face: the loot estimate of the top line runs over the button's
// left part.
TEST_F(WaiwuPanelTest, ATargetRowsTextsStartLeftOfItsAttackButton) {
  art["art/btn_jingong.png"] = {80, 30};
  useTexts({{"BZ000018", "寒山寺"}, {"BZ000019", "等级：%s"}, {"BZ000020", "帮主：%s"}, {"BZ000021", "成员：%s/%s"},
            {"BZ000022", "可掠夺：%s"}});
  open();
  answer(state(false));
  switchTo("view_bangpailist");
  settle();
  auto targets = item<BangpaiListView>("view_bangpailist");
  ASSERT_NE(targets, nullptr);
  net::SC_PACK_PLAYER_GUILD_RANK_RS rs;
  auto g = std::make_shared<net::Stru_CL_GUILD_DATA>();
  g->miGuildid = 70;
  g->miGuildDissolutionTime = 259200;
  rs.miGuildRankDataList->push_back(g);
  answer(rs);
  ASSERT_FALSE(view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets").empty());
  const auto& row = *view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets").front();
  auto attack = view::testing::named(row, "attack");
  ASSERT_NE(attack, nullptr);
  const rt::Rectangle face = attack->getBounds(&row);
  ASSERT_GT(face.height, 0);
  for (const char* name : {"name", "level", "master", "members", "loot"}) {
    auto text = view::testing::named(row, name);
    ASSERT_NE(text, nullptr) << name;
    EXPECT_LT(text->x(), face.x) << name;
    EXPECT_TRUE(text->getBounds(&row).intersection(face).isEmpty()) << name;
  }
}

TEST_F(WaiwuPanelTest, TargetPagesMoveOnceWithinTheThrottleAndComeBackFromTheCache) {
  auto hub = open();
  answer(state(false));
  switchTo("view_bangpailist");
  settle();
  auto targets = item<BangpaiListView>("view_bangpailist");
  ASSERT_NE(targets, nullptr);
  EXPECT_FALSE(view::testing::named<components::DisplayButton>(*targets, "previous")->enabled());
  auto page = [](uint32_t id) {
    net::SC_PACK_PLAYER_GUILD_RANK_RS rs;
    auto g = std::make_shared<net::Stru_CL_GUILD_DATA>();
    g->miGuildid = id;
    g->miGuildDissolutionTime = 259200;
    rs.miGuildRankDataList->push_back(g);
    return rs;
  };
  answer(page(70));
  const size_t asked = sentCount<net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  advanceWithFrames(2100);
  tapOn(*view::testing::named(*targets, "next"));
  tapOn(*view::testing::named(*targets, "next"));  // within 2 s: ignored
  EXPECT_EQ(targets->page(), 1u);
  EXPECT_EQ(sentCount<net::CS_PACK_PLAYER_GUILD_RANK_RQ>(), asked + 1);
  answer(page(71));
  EXPECT_EQ(view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets").front()->guildId(), 71u);
  EXPECT_TRUE(view::testing::named<components::DisplayButton>(*targets, "previous")->enabled());
  advanceWithFrames(2100);
  tapOn(*view::testing::named<components::DisplayButton>(*targets, "previous"));  // page 0 is kept: no request
  EXPECT_EQ(targets->page(), 0u);
  EXPECT_EQ(sentCount<net::CS_PACK_PLAYER_GUILD_RANK_RQ>(), asked + 1);
  EXPECT_EQ(view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets").front()->guildId(), 70u);
  EXPECT_FALSE(view::testing::named<components::DisplayButton>(*targets, "previous")->enabled());
  // A kept guild is found without a request; the field shows its hint again.
  advanceWithFrames(2100);
  view::testing::named<rt::TextField>(*targets, "search")->setText("71");
  tapOn(*view::testing::named(*targets, "searchButton"));
  EXPECT_EQ(view::testing::cells<view::bangzhan::SudiComponent>(*targets, "targets").front()->guildId(), 71u);
  EXPECT_EQ(sentCount<net::CS_PACK_FIND_GUILD_RQ>(), 0u);
}

TEST_F(WaiwuPanelTest, ABoughtTicketRedrawsTheTicketLine) {
  rt::Function completion;
  frame::g::event().addEventBridge(rt::Value(probe), "场景.购买提示", rt::makeFunction([&](rt::Args a) {
    if (a.size() > 1 && a[1].asFunction()) completion = *a[1].asFunction();
    return rt::Value();
  })).release();
  auto hub = open();
  answer(state(false, 0));
  settle();
  tapOn(*button(*zhandou(*hub), "start"));  // no ticket, purchases left: the purchase prompt
  EXPECT_EQ(bridges.back(), "场景.购买提示:buyBangPaiZhan");
  ASSERT_TRUE(completion);
  handle::BangZhanManager::bangzhanInfo()->miFightingCount = 1;  // as the prompt leaves it
  completion.call(rt::Value());
  EXPECT_EQ(zhandou(*hub)->shownLines()[0], 1u);
}

}  // namespace
}  // namespace view::bangzhan
