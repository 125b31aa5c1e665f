// The guild hub of a player without a guild on the main stage: its four picture rows, the join and ranking
// entries' requests and the lobby reply rule, the return, and a PNG with pixel probes.

#include "game/view/components/DisplayButton.h"
#include "game/view/alliance/AllianceMainPanel.h"

#include <gtest/gtest.h>

#include "game/net/guild.h"
#include "game/view/alliance/AllianceLobby.h"
#include "tests/game/view/friend/FriendFixture.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

// fontconfig keeps its configuration for the life of the process (the screens lay out text); one
// declaration for the whole test program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace view::alliance {
namespace {

namespace net = game::net;

constexpr uint32_t kEntryColours[] = {0xFFC04020, 0xFF20A040, 0xFF2040C0, 0xFFC0A020};
constexpr uint32_t kAccepted = 0x80004E79u, kKicked = 0x80004E76u;

class AllianceMainPanelTest : public friends::testing::FriendFixture {
 protected:
  AllianceMainPanelTest() {
    stage->setColor(0x000000);
    for (int i = 0; i < 4; ++i) art["art/bpindex_" + std::to_string(i + 1) + ".jpg"] = {600, 130, kEntryColours[i]};
    useTexts({{"GVATI0007", "Guild"}});
    for (const char* key : {"场景.切换模块", "场景.弹出窗口"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) {
        bridges.push_back(a.empty() || !a[0].isString() ? k : k + ":" + a[0].toString());
        return rt::Value();
      })).release();
    }
  }
  std::shared_ptr<AllianceMainPanel> open() {
    switchTo("view_AllianceMainPanel");
    settle();
    bridges.clear();
    return frame::g::loader().asset().asset().getAssetClassObj("view_AllianceMainPanel").nativeRef<AllianceMainPanel>();
  }
  void tapEntry(const AllianceMainPanel& hub, size_t index, double y = 70) {
    auto rows = view::testing::cells<view::alliance::AllianceItemBar>(hub, "entries");
    ASSERT_GT(rows.size(), index);
    const rt::Rectangle box = rows[index]->getBounds(stage.get());
    stage->injectMouseDown(box.x + 300, box.y + y);
    loop().runFrame();
    stage->injectMouseUp(box.x + 300, box.y + y);
  }
  static std::shared_ptr<net::Stru_CL_GUILD_DATA> guild(uint32_t id, const std::string& name, uint32_t rank = 0) {
    auto g = std::make_shared<net::Stru_CL_GUILD_DATA>();
    g->miGuildid = id;
    g->miGuildName = name;
    g->miGuildAnnouncement = "hello";
    g->miGuildLv = 2;
    g->miGuildRank = rank;
    g->miGuildDissolutionTime = 3600;
    g->miPresidentName = "Boss";
    return g;
  }
  static net::SC_PACK_PLAYER_GUILD_RANK_RS page(std::initializer_list<std::shared_ptr<net::Stru_CL_GUILD_DATA>> list) {
    net::SC_PACK_PLAYER_GUILD_RANK_RS rs;
    for (const auto& g : list) rs.miGuildRankDataList->push_back(g);
    rs.miRankCount = static_cast<uint16_t>(list.size());
    return rs;
  }
  // The screens behind the entries that this program does not hold yet: the switch logs the missing item.
  void expectMissingItems() {
    expectErrorLine("框架 Error 模块");
    expectErrorLine("[事件桥:弹出窗口]获取失败");
  }
  bool saw(const std::string& bridge) const { return std::find(bridges.begin(), bridges.end(), bridge) != bridges.end(); }
};

TEST_F(AllianceMainPanelTest, FourPictureRowsInListOrderAndAPng) {
  auto hub = open();
  ASSERT_NE(hub, nullptr);
  auto rows = view::testing::cells<view::alliance::AllianceItemBar>(*hub, "entries");
  ASSERT_EQ(rows.size(), 4u);
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->getIndex(), static_cast<int32_t>(i));
    EXPECT_EQ(rows[i]->y(), 140.0 * static_cast<double>(i));
    ASSERT_NE(view::testing::named(*rows[i], "entry"), nullptr);
  }
  auto& r = snap("guild_hub.png");
  auto rgb = [&](double x, double y) { return r.pixel(static_cast<int>(x), static_cast<int>(y)) & 0xFFFFFF; };
  for (size_t i = 0; i < rows.size(); ++i) {
    const rt::Rectangle box = rows[i]->getBounds(stage.get());
    EXPECT_EQ(rgb(box.x + 300, box.y + 65), kEntryColours[i] & 0xFFFFFF) << "entry " << i;
  }
}

TEST_F(AllianceMainPanelTest, JoinAsksForARandomBatchEachTimeAndReplacesItWhole) {
  expectMissingItems();
  auto hub = open();
  tapEntry(*hub, 1);
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miType, 1);
  EXPECT_LT(rq->miPag, 5000);
  EXPECT_EQ(sends.back().flags.repeat, 2u);
  answer(page({guild(101, "A"), guild(102, "B <i>")}));
  auto joins = view::services().info().allianceJoins().getAll();
  ASSERT_EQ(joins.size(), 2u);
  EXPECT_EQ(joins[1].name(), "B <i>");
  EXPECT_EQ(joins[0].dismissTime(), 3600u);  // as received
  EXPECT_FALSE(joins[0].isCD());
  EXPECT_TRUE(saw("场景.切换模块:view_AllianceJoin"));

  hub = open();
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  tapEntry(*hub, 1);
  ASSERT_EQ(sends.size(), 2u);
  answer(page({}));  // an empty batch still opens the join list, with nothing in it
  EXPECT_TRUE(view::services().info().allianceJoins().getAll().empty());
  EXPECT_TRUE(saw("场景.切换模块:view_AllianceJoin"));
}

TEST_F(AllianceMainPanelTest, RankingReusesAKeptRankingAndAsksAgainAfterAnEmptyOne) {
  expectMissingItems();
  auto hub = open();
  tapEntry(*hub, 2);
  ASSERT_EQ(sends.size(), 1u);
  auto rq = sends.back().as<net::CS_PACK_PLAYER_GUILD_RANK_RQ>();
  ASSERT_NE(rq, nullptr);
  EXPECT_EQ(rq->miType, 0);
  EXPECT_EQ(rq->miPag, 0);
  answer(page({}));
  EXPECT_TRUE(saw("场景.切换模块:view_AllianceRank"));

  hub = open();
  advanceWithFrames(view::kSecondTapMs + 100);  // a press of its own, not the rest of a double tap
  tapEntry(*hub, 2);  // the empty ranking is asked for again
  ASSERT_EQ(sends.size(), 2u);
  answer(page({guild(101, "A", 1)}));
  ASSERT_EQ(view::services().info().allianceRanks().getAll().size(), 1u);

  hub = open();
  tapEntry(*hub, 2);  // kept: no request
  EXPECT_EQ(sends.size(), 2u);
  EXPECT_TRUE(saw("场景.切换模块:view_AllianceRank"));
}

TEST_F(AllianceMainPanelTest, RepliesFollowTheLobbyReplyRule) {
  auto hub = open();
  view::services().info().allianceJoins().addItem(listingCopy(*guild(7, "kept")));

  tapEntry(*hub, 1);
  answer(refusal<net::SC_PACK_PLAYER_GUILD_RANK_RS>(kAccepted));
  EXPECT_TRUE(saw("场景.购买提示:allianceBeAccept"));
  tapEntry(*hub, 1);
  answer(refusal<net::SC_PACK_PLAYER_GUILD_RANK_RS>(kKicked));
  EXPECT_TRUE(saw("场景.购买提示:allianceBeKick"));
  tapEntry(*hub, 2);
  answer(refusal<net::SC_PACK_PLAYER_GUILD_RANK_RS>(7));
  ASSERT_EQ(recorder->socketErrors.size(), 1u);
  EXPECT_EQ(recorder->socketErrors[0], 7u);

  expectErrorLine("请求帮派加入返回错误，包ID没有对应上135!=133");
  tapEntry(*hub, 1);
  answerWith<net::CS_PACK_PLAYER_GUILD_RANK_RQ>(net::SC_PACK_PLAYER_GUILD_APPLICATION_LIST_RS{}, 135);
  EXPECT_TRUE(logged("请求帮派加入返回错误，包ID没有对应上135!=133"));
  EXPECT_EQ(recorder->socketIdErrors, 1);

  // None of them changed the lists or left the hub.
  ASSERT_EQ(view::services().info().allianceJoins().getAll().size(), 1u);
  EXPECT_TRUE(view::services().info().allianceRanks().getAll().empty());
  EXPECT_FALSE(saw("场景.切换模块:view_AllianceJoin"));
  EXPECT_FALSE(saw("场景.切换模块:view_AllianceRank"));
}

TEST_F(AllianceMainPanelTest, FoundingApplicationsAndReturnSendNothing) {
  expectMissingItems();
  auto hub = open();
  tapEntry(*hub, 3);
  EXPECT_TRUE(saw("场景.切换模块:view_AllianceMyApplication"));
  EXPECT_FALSE(saw("场景.切换模块:view_AllianceRank"));
  tapEntry(*hub, 0, 139);  // the lower edge of the first slot acts on the first row
  EXPECT_TRUE(saw("场景.弹出窗口:view_AllianceCreate"));
  EXPECT_TRUE(sends.empty());
}

TEST_F(AllianceMainPanelTest, ReturnGoesHome) {
  auto hub = open();
  tapOn(*view::testing::named(*hub, "back"));
  EXPECT_TRUE(saw("场景.切换模块:view_index"));
}

// The back arrow stands over the top corner of the entries: a tap on any of it goes back.
TEST_F(AllianceMainPanelTest, TheBackArrowTakesATapAcrossItsWholeFace) {
  art["art/bt_back.png"] = {32, 32};  // the pack's size
  auto hub = open();
  ASSERT_TRUE(hub);
  auto back = view::testing::named(*hub, "back");
  ASSERT_TRUE(back);
  // Its face is its picture: the rest of its touch square gives way to what answers taps beneath.
  auto arrow = std::dynamic_pointer_cast<view::components::DisplayButton>(back);
  ASSERT_TRUE(arrow && arrow->background());
  EXPECT_TRUE(view::testing::reachedAcross(*stage, *back, *arrow->background()));
}

}  // namespace
}  // namespace view::alliance
