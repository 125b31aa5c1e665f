// The arena screen on the main stage as a player meets it: the module of the bottom bar's arena tab, the
// ladder fetched while it is invalid, rows tapped where the layout puts them, the rank reward and its
// claim, the cool-down, and a PNG of the list with pixel probes.

#include "engine/base/ClassWideState.h"
#include "game/view/pvp/PvpPanel.h"

#include <gtest/gtest.h>

#include "engine/display/text/TextField.h"
#include "game/app/AllData.h"
#include "game/handle/PVPDataManager.h"
#include "game/model/info_copy.h"
#include "game/net/arena.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/pvp/PVPRoleComponents.h"
#include "game/view/pvp/WuShenTan.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

// The system font set that text layout loads once stays loaded for the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::pvp::testing {
namespace {

namespace net = game::net;
using view::testing::named;

// The ladder and its texts, found by the names the screen gives them.
std::shared_ptr<WuShenTan> arenaOf(const PvpPanel& panel) { return named<WuShenTan>(panel, "arena"); }
std::shared_ptr<ui::BitmapText> text(const rt::DisplayObjectContainer& in, std::string_view name) {
  return named<ui::BitmapText>(in, name);
}

// The fixture stores this id as the logged-in user and the ladder uses it again in the fight list,
// which is how one entry there becomes the player's own row.
constexpr uint32_t kSelf = 20001;
// Each row background is one flat colour, so a single pixel tells which picture was drawn. The
// alpha byte is full here and is masked off where the snapshot compares.
constexpr uint32_t kFightColour = 0xFF7A4A22, kTopColour = 0xFF2A6A9A, kGreyColour = 0xFF555555,
                   kStripColour = 0xFF404040;

// Ranks here count from zero as the server sends them, so serverRank 10 is shown as 11. The cd
// value is time already spent, in seconds: the cool-down tests subtract it from pkFailCD. By
// default the reward counts as taken.
std::shared_ptr<net::Stru_PLAYER_PVP_INFO_CL> record(uint32_t id, uint32_t serverRank, const std::string& name = "p",
                                                     uint32_t awarded = 1, uint32_t cd = 0) {
  auto r = std::make_shared<net::Stru_PLAYER_PVP_INFO_CL>();
  r->miUserID = id;
  r->miRank = serverRank;
  r->miResultRank = serverRank;
  r->miGroupID = 1;
  r->miWinningStreak = 3;
  r->mbAwarded = static_cast<uint8_t>(awarded);
  r->miLv = 12;
  r->miHeadID = 1001;
  r->mstrName = name;
  r->miCD = cd;
  return r;
}

// Each test opens the panel, answers the request it sent with a hand-made reply, then looks at
// rows, texts, models or further requests. Requests pile up in sends over the whole test, so the
// expected sizes count from its start.
class PvpPanelTest : public view::friends::testing::FriendFixture {
 protected:
  PvpPanelTest() {
    // The global root over the fixture's trees, as the program has one; made first, as its defaults reset them.
    app::AllData::getInstance();
    stage->setColor(0x000000);
    art["art/barbg_3.png"] = {610, 110, kFightColour};
    art["art/barbg_2.png"] = {610, 110, kGreyColour};
    art["art/barbg_1.png"] = {610, 110, kTopColour};
    art["art/detailBg.png"] = {616, 44, kStripColour};
    // Both screens a row tap can lead to are simple substitutes, so openings() can count their
    // activations without the real screens being built.
    item("view_gameFormation", "test.AlertScreen", true);
    item("view_ZhenRongCompare", "test.AlertScreen", true);
    info->get("user").objectRef()->set("id", kSelf);
    // A group name takes two lookups: group_id 1 gives G1, and G1 is itself a text id that gives
    // "Novices".
    rows.add("wushentanzuming", {{"group_id", 1}, {"group_name", "G1"}});
    // The second and third ranges overlap on purpose. Table rank 10 lies in both 1-10 and 5-20,
    // while the shown rank 11 would lie in the last one alone, so the rows separate the two ways
    // of counting.
    rows.add("wushentanjiangli", {{"group_id", 1}, {"rank_min", 0}, {"rank_max", 0}, {"gift_id", 9001}});
    rows.add("wushentanjiangli", {{"group_id", 1}, {"rank_min", 1}, {"rank_max", 10}, {"gift_id", 9002}});
    rows.add("wushentanjiangli", {{"group_id", 1}, {"rank_min", 5}, {"rank_max", 20}, {"gift_id", 9003}});
    // Other keys answer nullopt, so pkFailCD is the one client variable these tests define: 600
    // seconds for a full cool-down.
    recorder->clientVars = [](std::string_view key) -> std::optional<std::string> {
      if (key == "pkFailCD") return "600";
      return std::nullopt;
    };
    // "%s" marks where a value goes. GZE00007 is nothing but that mark, so it draws a player's
    // name with no words around it.
    useTexts({{"PVP00001", "Arena"}, {"PVP00028", "Group %s"}, {"PVP00128", "Rank %s"}, {"PVP00029", "Streak %s"},
              {"PVP00036", "Take #%s"}, {"PVP00038", "daily"}, {"PVP00039", "Reward %s"},
              {"PVP00041", "%s rank %s"}, {"GZF00013", "Notice"}, {"GZD00009", "OK"}, {"GZE00007", "%s"},
              {"PVP00031", "#%s"}, {"PVP00040", "Lv%s"}, {"PVP00033", "Fight"}, {"PVP00037", "Compare"},
              {"PVP00035", "Me"}, {"G1", "Novices"}});
  }
  // Runs before the base fixture is torn down and clears class-wide state, so models and caches
  // filled by one test do not reach the next.
  ~PvpPanelTest() override { rt::resetClassWideState(); }

  // Also serves to come back to the panel after switching to another module. The tests go on using
  // the panel and arena from the first call after such a return.
  std::shared_ptr<PvpPanel> open() {
    switchTo("view_pvp_panel");
    settle();
    return frame::g::loader().asset().asset().getAssetClassObj("view_pvp_panel").nativeRef<PvpPanel>();
  }
  // The standard ladder: two top players (and an empty slot), a challenger above and one below the player.
  net::SC_PACK_PLAYER_PVP_LIST_RS ladder(uint32_t awarded = 0, uint32_t cd = 100) {
    // Both lists are deliberately out of rank order, so the order on screen has to come from the
    // code under test. With awarded left at 0 the reward is open and brings a button and a notice;
    // tests about other things pass 1 to keep those away.
    net::SC_PACK_PLAYER_PVP_LIST_RS rs;
    rs.moSelfPvpInfo = record(kSelf, 10, "me", awarded, cd);
    *rs.moTopShowList = {record(30002, 1, "second"), record(0, 2), record(30001, 0, "first <b>")};
    // The count includes the empty slot with user id 0, matching the length of the list as sent
    // and not the number of real players.
    rs.miTopShowCount = 3;
    *rs.moDueledList = {record(30013, 12, "below"), record(kSelf, 10, "me"), record(30011, 8, "above")};
    rs.miDueledCount = 3;
    return rs;
  }
  // The index follows the displayed order: 0 and 1 are top players, 2 to 4 the fight list. A
  // failed ASSERT_LT leaves this helper alone, and the calling test carries on.
  void tapRow(const WuShenTan& arena, size_t index) {
    const auto list = view::testing::cells<view::pvp::PVPRoleComponents>(arena, "arenaList");
    ASSERT_LT(index, list.size());
    const rt::Rectangle box = list[index]->getBounds(stage.get());
    // The bounds are taken in stage coordinates, as injected mouse events need them. Press and
    // release hit the same point with one frame between them, as a real tap would.
    stage->injectMouseDown(box.x + 300, box.y + 40);
    loop().runFrame();
    stage->injectMouseUp(box.x + 300, box.y + 40);
    runUntilIdle();
  }
  // A bitmap text draws the same shared picture as the language pack's text of the same id and values.
  static bool shows(const std::shared_ptr<ui::BitmapText>& label, const std::string& id,
                    const std::vector<rt::Value>& values = {}) {
    // A missing label counts as "not shown", so a test fails with a message instead of
    // dereferencing null.
    if (!label) return false;
    // The match is by picture identity, not by pixels: equal id and values must yield the same
    // shared bitmap. The field made for the comparison is handed back afterwards, and the result
    // is taken before that.
    auto made = ui::language().getBitmapField(id, values);
    const bool same = made && made->bitmapData() == label->bitmapData();
    ui::language().removeBitmapText(made);
    return same;
  }
  // The count adds up over the test, and a screen that does not exist yet counts as 0, so this can
  // be asked before the first opening.
  int openings(const std::string& name) {
    auto s = screen(name);
    return s ? s->activations : 0;
  }
};

TEST_F(PvpPanelTest, TheArenaTabFetchesTheLadderAndListsTopPlayersThenChallengers) {
  EXPECT_EQ(MenuEnd::tabOfModule("view_pvp_panel"), 2);
  auto panel = open();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(sends.size(), 1u);
  ASSERT_NE(sends[0].as<net::CS_PACK_PLAYER_PVP_LIST_RQ>(), nullptr);
  answer(ladder());
  // The reference outlives the temporary pointer because the arena stays in the panel's tree, so
  // panel must be kept alive as long as arena is used.
  const auto& arena = *arenaOf(*panel);
  const auto list = view::testing::cells<view::pvp::PVPRoleComponents>(arena, "arenaList");
  ASSERT_EQ(list.size(), 5u);
  // Top players come first by server rank: 30001 with 0, then 30002 with 1, and the slot with id 0
  // is dropped. The fight list follows with ranks 8, 10 and 12.
  const std::pair<uint32_t, uint32_t> expected[] = {{PVPRoleComponents::TOP_PLAYER, 30001},
                                                    {PVPRoleComponents::TOP_PLAYER, 30002},
                                                    {PVPRoleComponents::FIGHT_PLAYER, 30011},
                                                    {PVPRoleComponents::SELF, kSelf},
                                                    {PVPRoleComponents::FIGHT_PLAYER, 30013}};
  for (size_t i = 0; i < list.size(); ++i) {
    EXPECT_EQ(list[i]->type(), expected[i].first) << i;
    EXPECT_EQ(list[i]->data().userID(), expected[i].second) << i;
    // Rows are 115 apart although the background is 110 high, so the fifth row starts at 460.
    EXPECT_DOUBLE_EQ(list[i]->y(), static_cast<double>(i) * 115) << i;
  }
  EXPECT_EQ(list[0]->data().rank(), 1u);  // shown counting from 1
  EXPECT_TRUE(shows(text(*list[0], "name"), "GZE00007", {rt::Value("first <b>")}));
  EXPECT_TRUE(shows(text(*list[3], "action"), "PVP00035"));
  // The own row is disabled, which is why a tap on it does nothing and the snapshot finds the grey
  // background there.
  EXPECT_FALSE(list[3]->enabled());
  EXPECT_TRUE(shows(text(*list[2], "action"), "PVP00033"));
  EXPECT_TRUE(shows(text(*list[0], "action"), "PVP00037"));
  // Models and the army cache hold the entries without the empty slot; the list is valid now.
  auto infoModel = view::services().info();
  EXPECT_EQ(infoModel.pvpTopList().getAll().size(), 2u);
  EXPECT_EQ(infoModel.pvpFightList().getAll().size(), 3u);
  EXPECT_NE(handle::PVPDataManager::getArmyDataByID(30011), nullptr);
  EXPECT_EQ(handle::PVPDataManager::getArmyDataByID(0), nullptr);
  EXPECT_FALSE(temp().PvPDataInvalid());
  // Own record, group first, rank shown from 1.
  EXPECT_TRUE(shows(text(arena, "group"), "PVP00028", {rt::Value("Novices")}));
  EXPECT_TRUE(shows(text(arena, "ownRank"), "PVP00128", {rt::Value(11.0)}));
  EXPECT_TRUE(shows(text(arena, "streak"), "PVP00029", {rt::Value(3.0)}));
  EXPECT_GT(text(arena, "ownRank")->x(), text(arena, "group")->x() + text(arena, "group")->width());
  // A second activation with the list valid asks nothing.
  switchTo("modA");
  settle();
  open();
  EXPECT_EQ(sends.size(), 1u);
}

TEST_F(PvpPanelTest, TheRewardUsesTheRankCountedFromZeroAndTheFirstMatchingRow) {
  auto panel = open();
  auto rs = ladder();
  rs.moSelfPvpInfo->miRank = 10;  // shown 11, table rank 10: rows two and three match, the first wins
  answer(rs);
  const auto& arena = *arenaOf(*panel);
  ASSERT_NE(text(arena, "rewardText"), nullptr);
  // The gift table is empty here: the line keeps its label with an empty gift text.
  EXPECT_TRUE(shows(text(arena, "rewardText"), "PVP00039", {rt::Value(std::string())}));
  ASSERT_NE(named<components::DisplayButton>(arena, "rewardButton"), nullptr);
  EXPECT_TRUE(named<components::DisplayButton>(arena, "rewardButton")->enabled());
  // The first reply with an open reward shows the notice once.
  ASSERT_EQ(recorder->alerts.size(), 1u);
  EXPECT_EQ(recorder->alerts[0].title, "Notice");
  EXPECT_EQ(recorder->alerts[0].content, "Novices rank 11");
  // Marking the list invalid forces a second fetch on return. Its reply again carries an open
  // reward, yet the number of alerts must stay at one.
  temp().setPvPDataInvalid(true);
  switchTo("modA");
  settle();
  open();
  answer(ladder());
  EXPECT_EQ(recorder->alerts.size(), 1u);

  tapOn(*named(arena, "rewardButton"));
  // Two ladder requests, one for each activation with an invalid list, and then the claim.
  ASSERT_EQ(sends.size(), 3u);
  auto claim = sends.back().as<net::CS_PACK_PVP_RANK_AWARD_RQ>();
  ASSERT_NE(claim, nullptr);
  // The claim carries the rank as shown, counted from 1, unlike the reward table lookup: server
  // rank 10 is sent as 11.
  EXPECT_EQ(claim->miRank, 11u);
  net::SC_PACK_PVP_RANK_AWARD_RS award;
  award.miRank = 11;
  answer(award);
  // The answer to the claim must remove the button and update both the ladder record and the
  // user's own flag, with no new ladder fetch.
  EXPECT_EQ(named<components::DisplayButton>(arena, "rewardButton"), nullptr);
  EXPECT_EQ(view::services().info().userPVPData().awarded(), 1u);
  EXPECT_FALSE(view::services().info().user().PVPRewarded());
}

TEST_F(PvpPanelTest, ATakenRewardShowsNoButtonAndNoNotice) {
  auto panel = open();
  answer(ladder(/*awarded=*/1));
  EXPECT_EQ(named<components::DisplayButton>(*arenaOf(*panel), "rewardButton"), nullptr);
  EXPECT_TRUE(recorder->alerts.empty());
}

TEST_F(PvpPanelTest, AnEmptyLadderStaysInvalidAndARefusalGoesToTheServerText) {
  auto panel = open();
  net::SC_PACK_PLAYER_PVP_LIST_RS rs;
  // The lists stay empty but the own record is filled, so the reply still updates the player's
  // texts: server rank 4 is shown as 5.
  rs.moSelfPvpInfo = record(kSelf, 4, "me", 1);
  answer(rs);
  EXPECT_TRUE(view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList").empty());
  EXPECT_TRUE(temp().PvPDataInvalid());
  EXPECT_TRUE(shows(text(*arenaOf(*panel), "ownRank"), "PVP00128", {rt::Value(5.0)}));
  switchTo("modA");
  settle();
  open();
  // The empty reply left the list invalid, so coming back asks again.
  ASSERT_EQ(sends.size(), 2u);
  answer(refusal<net::SC_PACK_PLAYER_PVP_LIST_RS>(7));
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{7});
  EXPECT_TRUE(view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList").empty());
}

TEST_F(PvpPanelTest, TheCoolDownCountsWhatIsLeftOfPkFailCD) {
  auto panel = open();
  const double now = view::services().nowMs();
  answer(ladder(1, /*cd=*/100));
  // 600 - 100 leaves 500 seconds, stored as an end time in milliseconds. The exact comparison
  // relies on the clock standing still between reading now and the reply.
  EXPECT_DOUBLE_EQ(temp().PvPCDLastTime(), now + 500'000);
  advanceWithFrames(1100);
  EXPECT_FALSE(named<rt::TextField>(*arenaOf(*panel), "coolDown")->text().empty());
  // A cool-down in the past shows nothing on the next activation.
  temp().setPvPCDLastTime(0);
  switchTo("modA");
  settle();
  open();
  EXPECT_TRUE(named<rt::TextField>(*arenaOf(*panel), "coolDown")->text().empty());
}

TEST_F(PvpPanelTest, WithoutAFetchTheOwnTextsFollowTheRecordADuelChanged) {
  auto panel = open();
  answer(ladder(1));
  const auto& arena = *arenaOf(*panel);
  ASSERT_TRUE(shows(text(arena, "streak"), "PVP00029", {rt::Value(3.0)}));
  // A lost duel ends the streak and leaves the list valid: the next activation fetches nothing.
  auto own = view::services().info().userPVPData();
  own.setWinningStreak(0);
  // Stands in for what a duel does to the record. The texts are redrawn from it on the next
  // activation, so the changed streak appears while rank and group keep their values.
  view::services().info().setUserPVPData(own);
  switchTo("modA");
  settle();
  open();
  EXPECT_EQ(sends.size(), 1u) << "no second fetch";
  EXPECT_TRUE(shows(text(arena, "streak"), "PVP00029", {rt::Value(0.0)}));
  EXPECT_TRUE(shows(text(arena, "ownRank"), "PVP00128", {rt::Value(11.0)}));
  EXPECT_TRUE(shows(text(arena, "group"), "PVP00028", {rt::Value("Novices")}));
}

TEST_F(PvpPanelTest, TheOwnRowTakesARenameWithoutAFetch) {
  // The user's name starts equal to the name in the ladder's own entry, so the first check holds
  // whichever of the two the row draws.
  view::services().info().user().setName("me");
  auto panel = open();
  answer(ladder(1));
  EXPECT_TRUE(shows(text(*view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList")[3], "name"), "GZE00007", {rt::Value("me")}));
  view::services().info().user().setName("renamed");
  switchTo("modA");
  settle();
  open();
  EXPECT_EQ(sends.size(), 1u) << "no second fetch";
  const auto list = view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList");
  ASSERT_GE(list.size(), 4u);
  EXPECT_TRUE(shows(text(*list[3], "name"), "GZE00007", {rt::Value("renamed")}));
  // The neighbouring row keeps its name, so the rename reaches the player's entry and not the rows
  // around it.
  EXPECT_TRUE(shows(text(*list[2], "name"), "GZE00007", {rt::Value("above")}));
}

TEST_F(PvpPanelTest, TheListEndsAboveTheBottomBarAndTheReturnGoesHome) {
  item("view_index", "test.CountingScreen", true);
  auto panel = open();
  answer(ladder(1));
  // The centre's 720 less the bar's 55: no row of the list there.
  const rt::Point bar = panel->localToGlobal({320, 720 - 20});
  // Climbs from whatever is hit up to the root, so a hit on something nested deep inside the list
  // is noticed as well.
  for (auto t = stage->mouseTargetAt(bar.x, bar.y); t; t = t->parent()) EXPECT_NE(t, named<ui::ScrollPaneContent>(*arenaOf(*panel), "arenaList"));
  auto back = std::dynamic_pointer_cast<components::DisplayButton>(child(*panel, "back"));
  ASSERT_NE(back, nullptr);
  tapOn(*back);
  settle();
  EXPECT_EQ(openings("view_index"), 1);
}

TEST_F(PvpPanelTest, AnElapsedCoolDownStartsNoCountDown) {
  auto panel = open();
  const double now = view::services().nowMs();
  // All 600 seconds are already spent, so the end time is not later than now. This is the boundary
  // case of the subtraction.
  answer(ladder(1, /*cd=*/600));
  EXPECT_LE(temp().PvPCDLastTime(), now);
  advanceWithFrames(1100);
  EXPECT_TRUE(named<rt::TextField>(*arenaOf(*panel), "coolDown")->text().empty());
}

TEST_F(PvpPanelTest, TappingAChallengerStartsADuelAndATopPlayerOpensTheComparison) {
  auto panel = open();
  answer(ladder(1));
  const auto& arena = *arenaOf(*panel);
  // Tapped first, while the count is still 0, so an opening caused by the own row could not be
  // mistaken for the challenger's.
  tapRow(arena, 3);  // the player's own entry
  EXPECT_EQ(openings("view_gameFormation"), 0);
  tapRow(arena, 2);
  EXPECT_EQ(openings("view_gameFormation"), 1);
  EXPECT_EQ(temp().PvPFightID(), 30011u);
  EXPECT_EQ(view::services().info().FightType(), 1u);
  // Besides the opponent's id, starting a duel sets the fight type and leaves no helping friend
  // selected.
  EXPECT_EQ(view::services().info().copy().helpFriendId(), 0u);
  close(screen("view_gameFormation"));
  settle();
  // Still 0 after the duel tap, which shows that the two kinds of row lead to different screens.
  EXPECT_EQ(openings("view_ZhenRongCompare"), 0);
  tapRow(arena, 0);
  EXPECT_EQ(openings("view_ZhenRongCompare"), 1);
  EXPECT_EQ(temp().ComparePlayerID(), 30001u);
}

TEST_F(PvpPanelTest, SnapshotOfTheLadder) {
  auto panel = open();
  answer(ladder(1));
  const auto list = view::testing::cells<view::pvp::PVPRoleComponents>(*arenaOf(*panel), "arenaList");
  ASSERT_GE(list.size(), 4u);
  // Bounds are in stage coordinates, the same space the picture is probed in, so the probes follow
  // the rows if the layout moves them.
  const rt::Rectangle top = list[0]->getBounds(stage.get());
  const rt::Rectangle fight = list[2]->getBounds(stage.get());
  const rt::Rectangle self = list[3]->getBounds(stage.get());
  auto& r = snap("arena_ladder.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  // The probe sits 100 down in a row 110 high, close to the lower edge but still on the background
  // picture.
  EXPECT_EQ(rgb(top.x + 300, top.y + 100), kTopColour & 0xFFFFFF);
  EXPECT_EQ(rgb(fight.x + 300, fight.y + 100), kFightColour & 0xFFFFFF);
  EXPECT_EQ(rgb(self.x + 300, self.y + 100), kGreyColour & 0xFFFFFF);  // drawn disabled
  EXPECT_EQ(rgb(top.x + 70, top.y + 60), 0x22AA22u);                    // the portrait
}

}  // namespace
}  // namespace view::pvp::testing
