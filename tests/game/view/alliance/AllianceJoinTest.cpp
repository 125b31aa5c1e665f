// The join list on the main stage: the batch drawn as guild rows, another batch, the search by id (kept,
// asked, refused before sending), and the row taps' details fetch and apply checks.

#include "game/view/components/DisplayButton.h"
#include "game/view/alliance/AllianceJoin.h"

#include <gtest/gtest.h>

#include "game/model/info_guild.h"
#include "game/net/guild.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/AllianceRankBar.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"

namespace view::alliance {
namespace {

namespace net = game::net;
using view::testing::named;

// Guilds 101 and 102 are in the kept batch before the screen opens, so open() draws two rows
// without a request. The tests then tap, look in sends for what was asked, and play the server's
// side with answer().
class AllianceJoinTest : public friends::testing::FriendFixture {
 protected:
  AllianceJoinTest() {
    art["art/barbg_3.png"] = {610, 110, 0xFF7A4A22};
    art["art/bar_yellow_end.png"] = {50, 115, 0xFFE0B030};
    art["art/keju_num_1.png"] = {60, 60, 0xFFD0D020};
    art["art/yishenqing.png"] = {80, 40, 0xFFD02020};
    useTexts({{"GVATI0002", "Join"}, {"GVATXT0005", "guild id"}, {"GVABT0005", "Change"}, {"GWD006016", "%s"},
              {"GVABA0003", "Lv%s"}, {"GVABA0004", "Details"}, {"GVABA0001", "Leader %s"}, {"GVABA0002", "%s/%s"},
              {"GGI10010", "%s"}, {"GGI10011", "%s"}});
    view::services().info().alliance().me().setJoinCD(28800);
    for (uint32_t id : {101u, 102u}) view::services().info().allianceJoins().addItem(listingCopy(*guild(id)));
  }
  // Shaped like a guild in a server reply. Replies take it as it is, while the kept lists need it
  // turned into an item by listingCopy().
  static std::shared_ptr<net::Stru_CL_GUILD_DATA> guild(uint32_t id, uint32_t rank = 0) {
    auto g = std::make_shared<net::Stru_CL_GUILD_DATA>();
    g->miGuildid = id;
    g->miGuildName = "G" + std::to_string(id);
    g->miGuildLv = 1;
    g->miGuildRank = rank;
    g->miGuildDissolutionTime = 259200;
    return g;
  }
  // Opening makes bridge calls of its own. They are dropped before returning, so saw() tells only
  // of what the test did afterwards.
  std::shared_ptr<AllianceJoin> open() {
    switchTo("view_AllianceJoin");
    settle();
    bridges.clear();
    return frame::g::loader().asset().asset().getAssetClassObj("view_AllianceJoin").nativeRef<AllianceJoin>();
  }
  void search(AllianceJoin& join, const std::string& text) {
    named<rt::TextField>(join, "search")->setText(text);
    tapOn(*named(join, "searchButton"));
  }
  // x picks the part of the row: 550 falls on the details end, 200 on the part that applies. The
  // rows are looked up anew on each call, as the list may have been redrawn since the last tap.
  void tapRow(const AllianceJoin& join, size_t index, double x) {
    auto rows = view::testing::cells<view::alliance::AllianceRankBar>(join, "guilds");
    ASSERT_GT(rows.size(), index);
    const rt::Rectangle box = rows[index]->getBounds(stage.get());
    stage->injectMouseDown(box.x + x, box.y + 57);
    loop().runFrame();
    stage->injectMouseUp(box.x + x, box.y + 57);
  }
  bool saw(const std::string& b) const { return std::find(bridges.begin(), bridges.end(), b) != bridges.end(); }
};

TEST_F(AllianceJoinTest, TheBatchIsDrawnAndReplacedByAnotherBatch) {
  auto join = open();
  ASSERT_NE(join, nullptr);
  auto rows = view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->getAllianceId(), 101u);
  EXPECT_EQ(named(*rows[0], "rankBadge"), nullptr);  // the batch shows no rank
  tapOn(*named(*join, "change"));
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  ASSERT_NE(rq, nullptr);
  // Type 1 asks for a batch from a page below 5000; the ranking uses the same request with type 0.
  EXPECT_EQ(rq->miType, 1);
  EXPECT_LT(rq->miPag, 5000);
  net::SC_PACK_PLAYER_GUILD_RANK_RS rs;
  // One guild against the two on show: the reply's batch must take the place of the old one, not
  // be added to it.
  rs.miGuildRankDataList->push_back(guild(103));
  rs.miRankCount = 1;
  answer(rs);
  rows = view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->getAllianceId(), 103u);
}

TEST_F(AllianceJoinTest, SearchShowsAKeptGuildAloneAsksForOthersAndRefusesIdsBeyondThirtyTwoBits) {
  auto join = open();
  // 102 is in the kept batch, so it can be shown without asking the server. The field then goes
  // back to its hint text.
  search(*join, "102");
  EXPECT_TRUE(sends.empty());
  auto rows = view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->getAllianceId(), 102u);
  EXPECT_NE(named(*rows[0], "rankBadge"), nullptr);  // a search result shows its rank badge
  EXPECT_EQ(named<rt::TextField>(*join, "search")->text(), "guild id");

  // This is 2^32, one more than an unsigned 32-bit id can hold; cut to 32 bits it would become 0
  // and name another guild. The next search takes the largest id that fits, 4294967295, and is
  // sent.
  search(*join, "4294967296");
  EXPECT_TRUE(sends.empty());

  search(*join, "4294967295");
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_FIND_GUILD_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miGuildId, 4294967295u);
  net::SC_PACK_FIND_GUILD_RS rs;
  rs.miGuildData = guild(4294967295u, 3);
  answer(rs);
  // The found guild is kept apart from the batch, which is why the empty search at the end still
  // has two rows to show.
  EXPECT_EQ(view::services().info().allianceSearch().id(), 4294967295u);
  rows = view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->getAllianceId(), 4294967295u);

  search(*join, "");  // an empty search shows the batch again
  EXPECT_EQ(view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds").size(), 2u);
}

TEST_F(AllianceJoinTest, RowTapsFetchTheAnnouncementOrRunTheApplyChecks) {
  expectErrorLine("框架 Error 模块");  // the details and application windows are other items
  expectErrorLine("[事件桥:弹出窗口]获取失败");
  auto join = open();
  tapRow(*join, 0, 550);  // the details end
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_PLAYER_GUILD_ANNOUNCEMENT_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miGuildId, 101u);
  net::SC_PACK_PLAYER_GUILD_ANNOUNCEMENT_RS rs;
  rs.miGuildAnnouncement = "<b>welcome</b>";
  answer(rs);
  auto temp = view::services().settings().asTemp();
  EXPECT_EQ(temp.SelectAllianceId(), 101u);
  EXPECT_EQ(temp.SelectAllianceType(), 1u);
  auto kept = view::services().info().allianceJoins().getItem("id", rt::Value(101.0));
  ASSERT_TRUE(kept.has_value());
  // The reply has put the announcement into the kept item and isCD is now true, so the next tap on
  // this row's details end sends nothing.
  EXPECT_TRUE(kept->isCD());
  EXPECT_EQ(kept->announcement(), "<b>welcome</b>");
  tapRow(*join, 0, 550);  // known now: no second fetch
  EXPECT_EQ(sends.size(), 1u);
  frame::g::event().runEventBridge("场景.关闭全部弹窗");  // the details window covered the list

  // Far below the 28800 seconds (8 hours) set by the fixture: at 100 the wait is not over, and the
  // tap ends in a prompt.
  view::services().info().alliance().me().setJoinCD(100);
  tapRow(*join, 1, 200);
  EXPECT_TRUE(saw("场景.购买提示:allianceApplyCD"));
  // Five applications fill the list. The wait is still at 100, so getting allianceApplyFull shows
  // that the full list is tested before the wait.
  for (uint32_t id : {1u, 2u, 3u, 4u, 5u}) view::services().info().allianceApplys().addItem(listingCopy(*guild(id)));
  tapRow(*join, 1, 200);
  EXPECT_TRUE(saw("场景.购买提示:allianceApplyFull"));
  EXPECT_EQ(sends.size(), 1u);
}

TEST_F(AllianceJoinTest, TheApplicationsNoticeRedrawsTheBatchWithTheAppliedBadge) {
  auto join = open();
  // Leaves a single row on show, so the two rows after the notice prove that it brings back the
  // whole batch and does not just repaint.
  search(*join, "101");
  ASSERT_EQ(view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds").size(), 1u);
  view::services().info().allianceApplys().addItem(listingCopy(*guild(102)));
  frame::g::event().runEventBridge("我的申请列表数据更新");
  auto rows = view::testing::cells<view::alliance::AllianceRankBar>(*join, "guilds");
  ASSERT_EQ(rows.size(), 2u);
  // The badge goes by guild id: 102 was applied to and stands second, so the first row must be
  // without one.
  EXPECT_EQ(named(*rows[0], "appliedBadge"), nullptr);
  EXPECT_NE(named(*rows[1], "appliedBadge"), nullptr);
  EXPECT_TRUE(view::testing::named(*rows[1], "appliedBadge"));
}

// The back arrow stands over the search field's corner: a tap on any of it goes back (the ranking shares the
// layout).
TEST_F(AllianceJoinTest, TheBackArrowTakesATapAcrossItsWholeFace) {
  // Set before open(), so that the arrow is built with a picture of this size; that picture is the
  // face probed at the end.
  art["art/bt_back.png"] = {32, 32};  // the pack's size
  auto join = open();
  ASSERT_TRUE(join);
  auto back = named(*join, "back");
  ASSERT_TRUE(back);
  // Its face is its picture: the rest of its touch square gives way to what answers taps beneath.
  auto arrow = std::dynamic_pointer_cast<view::components::DisplayButton>(back);
  ASSERT_TRUE(arrow && arrow->background());
  EXPECT_TRUE(view::testing::reachedAcross(*stage, *back, *arrow->background()));
}

}  // namespace
}  // namespace view::alliance
