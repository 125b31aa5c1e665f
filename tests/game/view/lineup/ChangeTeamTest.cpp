// The line-up editor on the stage: its list and rows, taps that edit the groups, the submission and the
// captain choice through the request road, the undo of the return button and of a close-all, and the view
// switch.

#include <gtest/gtest.h>

#include "game/control/Scene.h"
#include "game/model/system/GuideAnchors.h"
#include "tests/game/view/lineup/LineUpFixture.h"
#include "tests/support/ListCells.h"

namespace view::lineup {
namespace {

using testing::LineUpFixture;
namespace net = game::net;

class ChangeTeamTest : public LineUpFixture {};

TEST_F(ChangeTeamTest, TheListPutsTheLineUpFirstAndRowsShowTheirStanding) {
  auto editor = open(2, true);
  ASSERT_TRUE(shown(editor));
  std::vector<uint32_t> order;
  for (const auto& r : view::testing::cells<view::lineup::BarUserTeam>(*editor, "cards")) order.push_back(r->serverId());
  // The line-up in slot order, then the free cards by quality.
  EXPECT_EQ(order, (std::vector<uint32_t>{11, 21, 22, 31, 40, 41}));

  auto captain = rowOf(*editor, 11), member = rowOf(*editor, 21), bench = rowOf(*editor, 31);
  auto free = rowOf(*editor, 40), sameGroup = rowOf(*editor, 41);
  EXPECT_EQ(captain->lineUpRole(), 1);
  EXPECT_FALSE(captain->canSelect());
  EXPECT_EQ(member->lineUpRole(), 2);
  EXPECT_TRUE(named(*member, "badge"));
  EXPECT_TRUE(named(*member, "selectMark"));
  EXPECT_TRUE(member->canSelect());
  EXPECT_TRUE(member->isSelect());
  EXPECT_EQ(bench->lineUpRole(), 3);
  EXPECT_FALSE(bench->canSelect());
  EXPECT_TRUE(free->canSelect());
  EXPECT_FALSE(free->isSelect());
  EXPECT_EQ(free->lineUpRole(), 0);
  EXPECT_EQ(named(*free, "badge"), nullptr);
  EXPECT_FALSE(sameGroup->canSelect());
  EXPECT_EQ(sameGroup->message(), keys::kMsgUnique);
  EXPECT_EQ(named(*sameGroup, "selectMark"), nullptr);
  EXPECT_EQ(sameGroup->stripArt(), keys::kArtStripOff);
  EXPECT_EQ(free->stripArt(), keys::kArtStripOn);

  // The header: the captain at full size and the four members, the third member slot "add".
  const auto captainIcon = named(*editor, "slot1"), memberIcon = named(*editor, "slot2");
  ASSERT_TRUE(captainIcon && memberIcon);
  EXPECT_EQ(captainIcon->scaleX(), 1);
  EXPECT_EQ(memberIcon->scaleX(), 0.8);
  EXPECT_TRUE(submitOf(*editor));
  // The tutorial's box around the third row.
  auto anchor = model::GuideAnchors::the().find("4_7");
  ASSERT_TRUE(anchor);
  EXPECT_EQ(anchor->disp.lock(), view::testing::named<ui::ScrollPaneContent>(*editor, "cards"));
  EXPECT_EQ(anchor->y, 231);
  EXPECT_EQ(anchor->arrdir, 4);
}

TEST_F(ChangeTeamTest, MemberTapsEditTheGroupAndTheSubmissionSendsTheWholeLineUp) {
  auto editor = open(2, true);
  ASSERT_TRUE(shown(editor));
  EXPECT_FALSE(hintShown(*editor));

  tapRow(*editor, 40);  // a free card joins the first gap
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 22, 40, 0, 31, 0, 0, 0}));
  EXPECT_TRUE(hintShown(*editor));
  EXPECT_TRUE(rowOf(*editor, 40)->isSelect());
  EXPECT_EQ(rowOf(*editor, 40)->lineUpRole(), 2);
  tapRow(*editor, 21);  // a member leaves; the others move up
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 22, 40, 0, 0, 31, 0, 0, 0}));
  // The card of 21's unique group may join now that 21 has left; the rows kept their places.
  EXPECT_TRUE(rowOf(*editor, 41)->canSelect());
  EXPECT_EQ(view::testing::cells<view::lineup::BarUserTeam>(*editor, "cards").front()->serverId(), 11u);
  tapRow(*editor, 21);
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 22, 40, 21, 0, 31, 0, 0, 0}));

  tapOn(*submitOf(*editor));
  ASSERT_EQ(sendCount(), 1);
  auto rq = sent<net::CS_PACK_PLAYER_SELECT_ARMY_RQ>();
  ASSERT_TRUE(rq);
  auto bytes = rq->getByte();
  ASSERT_TRUE(bytes.ok());
  // The count, then nine little-endian ids: the captain, four members, an empty place, three bench places.
  std::vector<uint8_t> expected{9};
  for (uint32_t id : {11u, 22u, 40u, 21u, 0u, 0u, 31u, 0u, 0u})
    for (int shift = 0; shift < 32; shift += 8) expected.push_back(static_cast<uint8_t>(id >> shift));
  EXPECT_EQ(bytes.value()->bytes(), expected);
  // Never re-sent on its own, nor offered again in the connection's alert; the waiting overlay is on.
  EXPECT_EQ(sends.back().flags.repeat, 0u);
  EXPECT_FALSE(sends.back().flags.alertOnFailure);
  EXPECT_TRUE(sends.back().flags.showWaiting);

  answer(net::SC_PACK_PLAYER_SELECT_ARMY_RS{});
  EXPECT_EQ(quests, std::vector<int32_t>{43});
  EXPECT_FALSE(shown(editor));
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 22, 40, 21, 0, 31, 0, 0, 0}));
}

TEST_F(ChangeTeamTest, ARefusalKeepsTheEditorOpenAndTheReturnButtonUndoes) {
  auto editor = open(2, true);
  tapRow(*editor, 40);
  tapOn(*submitOf(*editor));
  net::SC_PACK_PLAYER_SELECT_ARMY_RS refused;
  refused.miResult = 0x80002720;
  answer(refused);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{0x80002720});
  EXPECT_TRUE(quests.empty());
  ASSERT_TRUE(shown(editor));
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 22, 40, 0, 31, 0, 0, 0}));

  // A reply of another id: logged and handed to the shared handling.
  tapOn(*submitOf(*editor));
  expectErrorLine("包ID没有对应上18!=20");
  answerWith<net::CS_PACK_PLAYER_SELECT_ARMY_RQ>(net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS{}, 18);
  advanceWithFrames(50);
  EXPECT_TRUE(logged("包ID没有对应上18!=20"));
  EXPECT_EQ(recorder->socketIdErrors, 1);
  ASSERT_TRUE(shown(editor));

  tapOn(*named(*editor, "return"));
  EXPECT_FALSE(shown(editor));
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 22, 0, 0, 31, 0, 0, 0}));
  EXPECT_EQ(bridges.back(), "场景.关闭新手引导");
}

TEST_F(ChangeTeamTest, AReorderIsSentAndNoChangeClosesWithoutARequest) {
  auto editor = open(2, true);
  tapRow(*editor, 21);
  tapRow(*editor, 21);  // [22, 21]: the same cards in another order
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 22, 21, 0, 0, 31, 0, 0, 0}));
  tapOn(*submitOf(*editor));
  ASSERT_EQ(sendCount(), 1);
  answer(net::SC_PACK_PLAYER_SELECT_ARMY_RS{});
  EXPECT_FALSE(shown(editor));

  // Opened again and left as it was: the submit closes without a request.
  editor = open(2, true);
  ASSERT_TRUE(shown(editor));
  tapOn(*submitOf(*editor));
  EXPECT_EQ(sendCount(), 1);
  EXPECT_FALSE(shown(editor));
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 22, 21, 0, 0, 31, 0, 0, 0}));
}

TEST_F(ChangeTeamTest, ClosingEveryWindowPutsTheOpeningLineUpBack) {
  auto editor = open(2, true);
  tapRow(*editor, 40);
  tapRow(*editor, 22);
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 40, 0, 0, 31, 0, 0, 0}));
  scene::closeAllWindows();
  advanceWithFrames(50);
  EXPECT_FALSE(shown(editor));
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 22, 0, 0, 31, 0, 0, 0}));
  EXPECT_EQ(sendCount(), 0);
}

TEST_F(ChangeTeamTest, TheViewSwitchKeepsTheSnapshotAndTheReturnUndoesBothGroups) {
  vars["otherBtOpen3"] = "40";
  auto editor = open(2, true);
  tapRow(*editor, 22);
  tapOn(*named(*editor, "viewSwitch"));
  // Below the bench level: a toast, the view stays.
  ASSERT_EQ(recorder->toasts.size(), 1u);
  EXPECT_EQ(editor->view(), rules::TeamView::Members);

  vars["otherBtOpen3"] = "30";
  tapOn(*named(*editor, "viewSwitch"));
  EXPECT_EQ(editor->view(), rules::TeamView::Bench);
  EXPECT_FALSE(temp().TeamChangeMode());
  EXPECT_FALSE(hintShown(*editor));
  // The bench view hides the captain slot; members cannot be tapped here.
  EXPECT_FALSE(named(*editor, "slot1"));
  EXPECT_FALSE(rowOf(*editor, 21)->canSelect());
  tapRow(*editor, 40);
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 0, 0, 0, 31, 40, 0, 0}));

  tapOn(*named(*editor, "return"));
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 22, 0, 0, 31, 0, 0, 0}));
}

TEST_F(ChangeTeamTest, TheCaptainChoiceSwapsWithTheServersNewCaptain) {
  auto editor = open(1, true);
  ASSERT_TRUE(shown(editor));
  EXPECT_EQ(submitOf(*editor), nullptr);
  EXPECT_TRUE(rowOf(*editor, 11)->isSelect());
  // A bench card cannot lead: its tap sends nothing and lights no glow.
  ASSERT_FALSE(rowOf(*editor, 31)->canSelect());
  tapRow(*editor, 31);
  EXPECT_EQ(sendCount(), 0);
  EXPECT_FALSE(hintShown(*editor));
  tapRow(*editor, 22);
  auto rq = sent<net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ>();
  ASSERT_TRUE(rq);
  EXPECT_EQ(rq->miCardID, 22u);
  net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS rs;
  rs.miNewCaptainID = 22;
  rs.miOldCaptainID = 11;
  answer(rs);
  EXPECT_EQ(slots(), (std::vector<uint32_t>{22, 21, 11, 0, 0, 31, 0, 0, 0}));
  EXPECT_EQ(quests, std::vector<int32_t>{43});
  EXPECT_FALSE(shown(editor));

  // A free card takes the captain's place; the old captain leaves the line-up.
  editor = open(1, true);
  tapRow(*editor, 40);
  rs.miNewCaptainID = 40;
  answer(rs);
  EXPECT_EQ(slots(), (std::vector<uint32_t>{40, 21, 11, 0, 0, 31, 0, 0, 0}));

  // A tap on the captain closes without a request.
  editor = open(1, true);
  tapRow(*editor, 40);
  EXPECT_EQ(sendCount(), 2);
  EXPECT_FALSE(shown(editor));
}

TEST_F(ChangeTeamTest, APortraitTapOpensTheCardDetailWithoutTheHint) {
  auto editor = open(2, true);
  tapRow(*editor, 31, 60);  // a bench card, not selectable here
  EXPECT_EQ(temp().DisplayBigHeroServerId(), 31u);
  EXPECT_FALSE(hintShown(*editor));
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 22, 0, 0, 31, 0, 0, 0}));
}

TEST_F(ChangeTeamTest, OfflineTheEditsStayWithoutARequest) {
  view::services().settings().setDebugOffNet(true);
  auto editor = open(2, true);
  tapRow(*editor, 40);
  tapOn(*submitOf(*editor));
  EXPECT_FALSE(shown(editor));
  EXPECT_EQ(sendCount(), 0);
  EXPECT_EQ(slots(), (std::vector<uint32_t>{11, 21, 22, 40, 0, 31, 0, 0, 0}));

  editor = open(1, true);
  tapRow(*editor, 22);
  EXPECT_FALSE(shown(editor));
  EXPECT_EQ(sendCount(), 0);
  EXPECT_EQ(slots(), (std::vector<uint32_t>{22, 21, 11, 40, 0, 31, 0, 0, 0}));
}

TEST_F(ChangeTeamTest, ACaptainReplyNamingNoCardPromotesTheCardAskedFor) {
  auto editor = open(1, true);
  tapRow(*editor, 21);
  answer(net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS{});
  EXPECT_EQ(slots(), (std::vector<uint32_t>{21, 11, 22, 0, 0, 31, 0, 0, 0}));

  // A refusal leaves the captain; another id is the connection's fault.
  editor = open(1, true);
  tapRow(*editor, 22);
  net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS refused;
  refused.miResult = 7;
  answer(refused);
  EXPECT_EQ(recorder->socketErrors, std::vector<uint32_t>{7});
  EXPECT_TRUE(shown(editor));
  tapRow(*editor, 22);
  expectErrorLine("设置队长返回错误，包ID没有对应上20!=18");
  answerWith<net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ>(net::SC_PACK_PLAYER_SELECT_ARMY_RS{}, 20);
  advanceWithFrames(50);
  EXPECT_EQ(recorder->socketIdErrors, 1);
  EXPECT_EQ(slots(), (std::vector<uint32_t>{21, 11, 22, 0, 0, 31, 0, 0, 0}));
}

TEST_F(ChangeTeamTest, ACardChangeRedrawsTheRowsInPlace) {
  auto editor = open(2, true);
  EXPECT_TRUE(rowOf(*editor, 40)->canSelect());
  // The free card's type now costs more than the capacity left: its row says so, in the same place.
  rows.upsert("cardRole", "card_id", rt::Value(1005), {{"Cleadership", 99}});
  app::AllData::getInstance().setRead(
      std::shared_ptr<model::ReadModel>(std::shared_ptr<void>(), const_cast<model::ReadModel*>(&rows.read())));
  frame::g::event().runEventBridge(keys::kRoleCardChanged);
  auto row = rowOf(*editor, 40);
  EXPECT_FALSE(row->canSelect());
  EXPECT_EQ(row->message(), keys::kMsgLeadership);
  EXPECT_EQ(row->stripArt(), keys::kArtStripOff);
  EXPECT_EQ(view::testing::cells<view::lineup::BarUserTeam>(*editor, "cards")[4]->serverId(), 40u);
}

}  // namespace
}  // namespace view::lineup
