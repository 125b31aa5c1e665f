// The guild ranking on the main stage: pages of ten from the kept ranking, fetching past its end, an empty
// and a failed page that leave the index where it is, the search by id, the return by standing, and a PNG
// with pixel probes.

#include "game/view/alliance/AllianceRank.h"

#include <gtest/gtest.h>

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

// Each picture gets a colour of its own, so a single pixel shows which one was drawn at a spot.
// The alpha byte is masked off when they are compared.
constexpr uint32_t kRowColour = 0xFF7A4A22, kEndColour = 0xFFE0B030, kTopBadge = 0xFFD0D020, kOtherBadge = 0xFF20D0D0;

class AllianceRankTest : public friends::testing::FriendFixture {
 protected:
  AllianceRankTest() {
    stage->setColor(0x000000);
    art["art/barbg_3.png"] = {610, 110, kRowColour};
    art["art/bar_yellow_end.png"] = {50, 115, kEndColour};
    art["art/keju_num_1.png"] = {60, 60, kTopBadge};
    art["art/keju_num_2.png"] = {60, 60, kOtherBadge};
    useTexts({{"GVATI0001", "Ranking"}, {"GVATXT0005", "guild id"}, {"GVABT0038", "Prev"}, {"GVABT0039", "Next"},
              {"GWD006016", "%s"}, {"GVABA0003", "Lv%s"}, {"GVABA0004", "Details"}, {"GVABA0001", "Leader %s"},
              {"GVABA0002", "%s/%s"}, {"GGI10010", "%s"}, {"GGI10011", "%s"}, {"GVATIP00031", "first"},
              {"GVATIP00032", "last"}});
    frame::g::event().addEventBridge(rt::Value(probe), "场景.切换模块", rt::makeFunction([this](rt::Args a) {
      bridges.push_back("场景.切换模块:" + (a.empty() ? std::string() : a[0].toString()));
      return rt::Value();
    })).release();
  }
  // Id, name and rank all come from one number, so a row's id also tells its place: guild(21) is
  // "G21" at rank 21.
  static std::shared_ptr<net::Stru_CL_GUILD_DATA> guild(uint32_t id) {
    auto g = std::make_shared<net::Stru_CL_GUILD_DATA>();
    g->miGuildid = id;
    g->miGuildName = "G" + std::to_string(id);
    g->miGuildLv = 1;
    g->miGuildRank = id;
    g->miGuildDissolutionTime = 259200;
    return g;
  }
  // Numbering goes on from what the ranking already holds, so ids stay unique and in rank order:
  // keep(20) on an empty ranking adds 1 to 20.
  void keep(uint32_t count) {
    auto ranks = view::services().info().allianceRanks();
    const uint32_t from = static_cast<uint32_t>(ranks.getAll().size()) + 1;
    for (uint32_t i = 0; i < count; ++i) ranks.addItem(listingCopy(*guild(from + i)));
  }
  // Builds a reply without delivering it; the test passes it to answer(). The list length and
  // miRankCount agree, and a count of 0 makes a reply that succeeds but carries no guilds.
  static net::SC_PACK_PLAYER_GUILD_RANK_RS page(uint32_t from, uint32_t count) {
    net::SC_PACK_PLAYER_GUILD_RANK_RS rs;
    for (uint32_t i = 0; i < count; ++i) rs.miGuildRankDataList->push_back(guild(from + i));
    rs.miRankCount = static_cast<uint16_t>(count);
    return rs;
  }
  // The recorded switches are cleared only after the window has settled, so that the switch into
  // the ranking is not mistaken for one caused by a later tap.
  std::shared_ptr<AllianceRank> open() {
    switchTo("view_AllianceRank");
    settle();
    bridges.clear();
    return frame::g::loader().asset().asset().getAssetClassObj("view_AllianceRank").nativeRef<AllianceRank>();
  }
  // An empty list gives 0, which no kept guild can have because keep() starts at 1. A failed
  // lookup therefore cannot pass for a first row.
  uint32_t firstId(const AllianceRank& r) {
    auto rows = view::testing::cells<view::alliance::AllianceRankBar>(r, "guilds");
    return rows.empty() ? 0 : rows.front()->getAllianceId();
  }
};

// Twenty guilds fill exactly two pages, so one step forward can be served locally and the next
// cannot.
TEST_F(AllianceRankTest, PagesComeFromTheKeptRankingUntilItsEndThenFromTheServer) {
  keep(20);
  auto rank = open();
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(firstId(*rank), 1u);
  tapOn(*named(*rank, "previous"));
  ASSERT_FALSE(recorder->toasts.empty());
  EXPECT_EQ(recorder->toasts.back(), "GVATIP00031");
  EXPECT_EQ(rank->page(), 0u);

  // The page index counts from 0, so page 1 holds guilds 11 to 20.
  tapOn(*named(*rank, "next"));  // the second page is kept
  EXPECT_TRUE(sends.empty());
  EXPECT_EQ(rank->page(), 1u);
  EXPECT_EQ(firstId(*rank), 11u);

  // The request names the wanted page by the same index from 0, here 2, while page() still gives 1
  // until the answer arrives.
  tapOn(*named(*rank, "next"));  // the third is fetched; the index moves when it has come
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miType, 0);
  EXPECT_EQ(rq->miPag, 2);
  EXPECT_EQ(rank->page(), 1u);
  // Guilds 21 to 24 are appended to the kept ranking rather than replacing it, which makes 20 + 4
  // = 24.
  answer(page(21, 4));
  EXPECT_EQ(rank->page(), 2u);
  EXPECT_EQ(firstId(*rank), 21u);
  EXPECT_EQ(view::testing::cells<view::alliance::AllianceRankBar>(*rank, "guilds").size(), 4u);
  EXPECT_EQ(view::services().info().allianceRanks().getAll().size(), 24u);

  // Page 2 would need 30 kept guilds to be full. With 24 the end is already known, so the toast
  // comes at once and the count of sends stays at 1.
  tapOn(*named(*rank, "next"));  // the ranking ends inside this page: no request
  EXPECT_EQ(sends.size(), 1u);
  EXPECT_EQ(recorder->toasts.back(), "GVATIP00032");
}

// Ten guilds fill page 0 exactly, so nothing kept tells whether more follow and the window has to
// ask.
TEST_F(AllianceRankTest, AnEmptyOrFailedPageLeavesTheIndexOnThePageShown) {
  keep(10);
  auto rank = open();
  tapOn(*named(*rank, "next"));
  ASSERT_EQ(sends.size(), 1u);
  // A reply with no guilds is the end of the ranking: the rows of page 0 stay and the last-page
  // toast appears.
  answer(page(11, 0));
  EXPECT_EQ(rank->page(), 0u);
  EXPECT_EQ(recorder->toasts.back(), "GVATIP00032");
  EXPECT_EQ(firstId(*rank), 1u);

  // The empty reply does not block later attempts; another tap sends a second request.
  tapOn(*named(*rank, "next"));
  ASSERT_EQ(sends.size(), 2u);
  answer(refusal<net::SC_PACK_PLAYER_GUILD_RANK_RS>(9));
  EXPECT_EQ(rank->page(), 0u);
  ASSERT_EQ(recorder->socketErrors.size(), 1u);
  // The page asked for is the index plus one, so 1 here shows that the failure did not move the
  // index; had it moved, the request would carry 2.
  tapOn(*named(*rank, "next"));  // asks for the same page again, not "no more pages"
  ASSERT_EQ(sends.size(), 3u);
  EXPECT_EQ(sends.back().as<net::CS_PACK_PLAYER_GUILD_RANK_RQ>()->miPag, 1);
}

TEST_F(AllianceRankTest, SearchAndReturnByStanding) {
  keep(12);
  auto rank = open();
  // Guild 12 stands on the second page while the first is shown, so finding it means that the
  // search covers the whole kept ranking, and without a request.
  named<rt::TextField>(*rank, "search")->setText("12");
  tapOn(*named(*rank, "searchButton"));
  EXPECT_TRUE(sends.empty());
  ASSERT_EQ(view::testing::cells<view::alliance::AllianceRankBar>(*rank, "guilds").size(), 1u);
  // An empty search text brings the paged list back. The row count is checked too, so that a list
  // still cut down to one row would not pass.
  named<rt::TextField>(*rank, "search")->setText("");
  tapOn(*named(*rank, "searchButton"));
  EXPECT_EQ(firstId(*rank), 1u);
  EXPECT_GT(view::testing::cells<view::alliance::AllianceRankBar>(*rank, "guilds").size(), 1u);
  tapOn(*named(*rank, "back"));
  EXPECT_EQ(bridges.back(), "场景.切换模块:view_AllianceMainPanel");
}

// Five rows are enough to reach rank 4, which carries the other badge; the row count is asserted
// first because rows[3] is read below.
TEST_F(AllianceRankTest, PngOfAPageWithBothBadges) {
  keep(5);
  auto rank = open();
  auto rows = view::testing::cells<view::alliance::AllianceRankBar>(*rank, "guilds");
  ASSERT_EQ(rows.size(), 5u);
  auto& r = snap("guild_rank.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  const rt::Rectangle first = rows[0]->getBounds(stage.get());
  const rt::Rectangle fourth = rows[3]->getBounds(stage.get());
  // The probes are offsets from the row's own bounds, so they hold wherever the list places the
  // row: x 300 falls on the bar and x 600 on its yellow end.
  EXPECT_EQ(rgb(first.x + 300, first.y + 100), kRowColour & 0xFFFFFF);
  EXPECT_EQ(rgb(first.x + 600, first.y + 100), kEndColour & 0xFFFFFF);
  EXPECT_EQ(rgb(first.x + 445, first.y + 17), kTopBadge & 0xFFFFFF);     // rank 1
  EXPECT_EQ(rgb(fourth.x + 445, fourth.y + 17), kOtherBadge & 0xFFFFFF);  // rank 4
}

}  // namespace
}  // namespace view::alliance
